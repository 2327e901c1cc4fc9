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

/// A turned rectangle on the ground.
struct Footprint {
    Vec2 center{0.f};
    Vec2 forward{0.f, 1.f};
    Vec2 halfSize{0.5f};  ///< To the right, and forward.

    bool operator==(const Footprint&) const = default;

    Footprint Grown(float margin) const { return {center, forward, halfSize + margin}; }

    bool Contains(Vec2 point) const {
        const Vec2 offset = point - center;
        return std::abs(glm::dot(offset, RightOf(forward))) <= halfSize.x &&
               std::abs(glm::dot(offset, forward)) <= halfSize.y;
    }

    /// Half the size of the axis-aligned rectangle round it.
    Vec2 Extent() const { return glm::abs(RightOf(forward)) * halfSize.x + glm::abs(forward) * halfSize.y; }
};

}  // namespace engine
