/*
 * Culls boxes against the six planes round the camera's view, and shadows by testing a box
 * stretched along the light.
 */
#include "engine/render/visibility.h"

namespace engine {

Visibility::Visibility(const DrawCamera& camera, const DrawLight& light)
    : _shadowSlope(light.direction / std::max(-light.direction.y, 0.1f)) {
    const Mat4 rows = glm::transpose(camera.projection * camera.view);
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Visibility::Sees(const WorldBox& box) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(Vec3(plane), box.center) + glm::dot(glm::abs(Vec3(plane)), box.halfSize) + plane.w >=
               0;
    });
}

bool Visibility::SeesShadowOf(const WorldBox& box) const {
    // With its top at height 4 and a slope of (1, -1, 0), the box moves by (2, -2, 0) and grows by
    // (2, 2, 0), which covers both it and its shadow.
    const Vec3 halfWay = _shadowSlope * std::max(box.center.y + box.halfSize.y, 0.f) / 2.f;
    return Sees({box.center + halfWay, box.halfSize + glm::abs(halfWay)});
}

}  // namespace engine
