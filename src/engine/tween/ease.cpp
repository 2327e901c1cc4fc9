/*
 * Bends linear progress along the chosen curve, with both ends settled before any curve runs.
 * Several Out curves are their In counterpart turned round: they apply it to the part that is left
 * and subtract the result from 1.
 */
#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

float InBack(float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings 10% past the end.
    // Negative until t passes 1.70158 / 2.70158, about 0.63, so the motion first backs away.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a quarter as high as the one before.
float OutBounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float centre, float halfWidth) {
        // A parabola that is 1 at both edges, so neighbouring arcs meet there, and 1 - halfWidth²
        // at its centre: 0.75 for a half width of 0.5.
        return 1 + (x - centre) * (x - centre) - halfWidth * halfWidth;
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutCirc: return std::sqrt(1 - left * left);
    }
    return t;
}

}  // namespace engine
