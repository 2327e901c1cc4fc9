// Places, skins and lights a vertex. Defined by the renderer: INFLUENCES, the joints that move a vertex (0 for a
// rigid mesh), JOINT_ROWS, SHADOW_LOOKS, the looks into the shadow map for each pixel (with 0, one for each
// vertex), and SHADOW_PASS while the shadow map is drawn.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in uvec4 joints;
layout(location = 4) in vec4 weights;
layout(location = 5) in mat3x4 transform;  // rows
layout(location = 8) in mat4x3 dyes;       // what multiplies the colour of each dye

uniform mat4 viewProjection;

#if INFLUENCES > 0
uniform int jointCount;
layout(std140) uniform Joints { vec4 jointRows[JOINT_ROWS]; };

mat3x4 Joint(uint joint) {
    int row = (gl_InstanceID * jointCount + int(joint)) * 3;
    return mat3x4(jointRows[row], jointRows[row + 1], jointRows[row + 2]);
}
#endif

#ifndef SHADOW_PASS
uniform mat4 shadowProjection;
uniform float shadowOffset;
uniform vec3 toSun;
uniform vec3 sky;
uniform vec3 ground;

out vec3 shaded;
#if SHADOW_LOOKS == 0
uniform highp sampler2DShadow shadowMap;
uniform vec3 sunGain;
#else
out vec4 sunlight;  // the place in the shadow map, and how much of the sun the surface catches
#endif
#endif

void main() {
    // The joints of a skinned mesh lead all the way to the world.
#if INFLUENCES == 0
    mat3x4 toWorld = transform;
#elif INFLUENCES == 1
    mat3x4 toWorld = Joint(joints.x);
#else
    mat3x4 toWorld = Joint(joints.x) * weights.x;
    for (int i = 1; i < INFLUENCES; ++i) toWorld += Joint(joints[i]) * weights[i];
#endif
    vec3 world = vec4(position, 1.0) * toWorld;
    gl_Position = viewProjection * vec4(world, 1.0);

#ifndef SHADOW_PASS
    // The cofactors keep normals upright on a squashed or stretched mesh.
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    vec3 facing = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)));
    // The alpha holds the vertex's dye, 0 for none.
    int dye = int(color.a * 255.0 + 0.5);
    vec3 own = dye == 0 ? color.rgb : color.rgb * dyes[dye - 1];
    shaded = own * mix(ground, sky, facing.y * 0.5 + 0.5);

    // Looking the shadow up a little above the surface keeps it from shading itself.
    vec3 inMap = (shadowProjection * vec4(world + facing * shadowOffset, 1.0)).xyz * 0.5 + 0.5;
    float exposure = max(dot(facing, toSun), 0.0);
    exposure *= 1.6 - 0.6 * exposure;
#if SHADOW_LOOKS == 0
    shaded += shaded * sunGain * (exposure * texture(shadowMap, inMap));
#else
    sunlight = vec4(inMap, exposure);
#endif
#endif
}
