#pragma once

#include <array>

#include "engine/render/draw_list.h"

namespace engine {

/// An upright box of the world.
struct WorldBox {
    /// The smallest one round a box in the space of `transform`.
    static WorldBox Around(Vec3 center, Vec3 halfSize, const Mat4& transform) {
        return {transform * Vec4(center, 1), glm::abs(transform[0]) * halfSize.x +
                                                 glm::abs(transform[1]) * halfSize.y +
                                                 glm::abs(transform[2]) * halfSize.z};
    }

    Vec3 center;
    Vec3 halfSize;
};

/// Tells what is worth drawing in a frame. It may say yes for a box just out of view, never no for one in it.
class Visibility {
public:
    Visibility(const DrawCamera& camera, const DrawLight& light);

    bool Sees(const WorldBox& box) const;
    /// Whether the shadow that the box throws down to the floor may be in view.
    bool SeesShadowOf(const WorldBox& box) const;

private:
    std::array<Vec4, 6> _planes;
    /// How far a shadow runs for each unit of height.
    Vec3 _shadowSlope;
};

}  // namespace engine
