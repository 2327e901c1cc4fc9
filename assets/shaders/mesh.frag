// All lighting but the shadow is done per vertex: a software renderer pays for every instruction here.

#ifdef SHADOW_PASS
void main() {}
#else
uniform highp sampler2DShadow shadowMap;
uniform vec3 sunGain;  // what full sunlight adds, as a share of the fill

in vec3 shaded;
in vec4 sunlight;
out vec4 pixel;

void main() {
    // Two filtered looks, about a texel to either side, soften the edge.
    const vec3 spread = vec3(0.0006, 0.0005, 0.0);
    float lit = 0.5 * (texture(shadowMap, sunlight.xyz - spread) + texture(shadowMap, sunlight.xyz + spread));
    pixel = vec4(shaded + shaded * sunGain * (sunlight.w * lit), 1.0);
}
#endif
