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
    float lit = texture(shadowMap, sunlight.xyz);
    pixel = vec4(shaded + shaded * sunGain * (sunlight.w * lit), 1.0);
}
#endif
