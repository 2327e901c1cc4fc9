#pragma once

#include <array>

#include "engine/math/math.h"

namespace engine {

/// An upright box of the world.
struct WorldBox {
    /// The smallest one round the box from `min` to `max` in the space of `transform`.
    static WorldBox Around(Vec3 min, Vec3 max, const Mat4& transform) {
        const Vec3 half = (max - min) / 2.f;
        return {transform * Vec4(min + half, 1), glm::abs(transform[0]) * half.x +
                                                     glm::abs(transform[1]) * half.y +
                                                     glm::abs(transform[2]) * half.z};
    }

    Vec3 center;
    Vec3 halfSize;
};

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    /// May say yes for a box just outside a corner, but never no for one that shows.
    bool Touches(const WorldBox& box) const {
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), box.center) + glm::dot(glm::abs(Vec3(plane)), box.halfSize) +
                       plane.w >=
                   0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace engine
