#pragma once

#include "engine/math/math.h"

namespace engine {

/// Navigation happens on the ground plane, y = 0. A ground point is the (x, z) of a world point.
inline Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 FromGround(Vec2 point) {
    return {point.x, 0.f, point.y};
}

/// The direction a quarter turn to the right of a ground direction, seen from above.
inline Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

/// A turned rectangle on the ground, or the ellipse inside it for what is round.
struct Footprint {
    Vec2 center{0.f};
    Vec2 forward{0.f, 1.f};
    Vec2 halfSize{0.5f};  ///< To the right, and forward.
    bool isRound = false;

    bool operator==(const Footprint&) const = default;

    /// How far the point lies outside it; below zero inside, by about how far it lies from the nearest side.
    /// From an ellipse that is not a circle, a little more.
    float DistanceTo(Vec2 point) const {
        const Vec2 offset = point - center;
        const Vec2 local = glm::abs(Vec2(glm::dot(offset, RightOf(forward)), glm::dot(offset, forward)));
        if (!isRound) {
            const Vec2 outside = local - halfSize;
            return glm::length(glm::max(outside, Vec2(0.f))) + std::min(std::max(outside.x, outside.y), 0.f);
        }
        const float reach = glm::length(local / glm::max(halfSize, 1e-6f));
        return reach > 1 ? glm::length(local) * (1 - 1 / reach)
                         : (reach - 1) * std::min(halfSize.x, halfSize.y);
    }

    bool Contains(Vec2 point) const { return DistanceTo(point) <= 0; }

    /// Half the size of the axis-aligned rectangle round it.
    Vec2 Extent() const { return glm::abs(RightOf(forward)) * halfSize.x + glm::abs(forward) * halfSize.y; }
};

}  // namespace engine
