// All lighting but the shadow is done per vertex: a software renderer pays for every instruction here.

#ifdef SHADOW_PASS
void main() {}
#elif SHADOW_LOOKS == 0
in vec3 shaded;
out vec4 pixel;

void main() {
    pixel = vec4(shaded, 1.0);
}
#else
uniform highp sampler2DShadow shadowMap;
uniform vec3 sunGain;  // what full sunlight adds, as a share of the fill

in vec3 shaded;
in vec4 sunlight;
out vec4 pixel;

void main() {
#if SHADOW_LOOKS == 1
    float lit = texture(shadowMap, sunlight.xyz);
#else
    // Two filtered looks, about a texel to either side, soften the edge.
    const vec3 spread = vec3(0.0006, 0.0005, 0.0);
    float lit = 0.5 * (texture(shadowMap, sunlight.xyz - spread) + texture(shadowMap, sunlight.xyz + spread));
#endif
    pixel = vec4(shaded + shaded * sunGain * (sunlight.w * lit), 1.0);
}
#endif
