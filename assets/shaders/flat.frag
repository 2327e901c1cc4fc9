// Pictures and distance-field text share one shader and one atlas, so that they can share a draw call.

uniform sampler2D atlas;

in vec3 source;  // the uv, and the edge of a distance field or 0
in vec4 tint;
out vec4 pixel;

void main() {
    // The bias picks the larger of two mip levels more often, which keeps pictures crisp.
    vec4 texel = texture(atlas, source.xy, -0.4);
    float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.001);
    float coverage = clamp((texel.a - source.z) / perPixel + 0.5, 0.0, 1.0);
    pixel = tint * (source.z > 0.0 ? vec4(coverage) : texel);
}
