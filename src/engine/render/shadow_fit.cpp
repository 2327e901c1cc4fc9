#include "engine/render/shadow_fit.h"

#include <limits>

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr float kLowestReceiver = -0.25f;
constexpr float kHighestReceiver = 3;
/// How far towards the sun something may stand and still cast its shadow into the view.
constexpr float kCasterReach = 15;
constexpr float kSizeStep = 2;

/// Where a line of sight passes `height`; its far end if it does not get there.
Vec3 SeenAt(const Ray& sight, float height, float distance) {
    const float toHeight = sight.direction.y < 0 ? (height - sight.origin.y) / sight.direction.y : distance;
    return sight.At(std::clamp(toHeight, 0.f, distance));
}

Ray SightThrough(Vec2 corner, const Mat4& clipToWorld) {
    const Vec4 near = clipToWorld * Vec4(corner, -1, 1);
    const Vec4 beyond = clipToWorld * Vec4(corner, 0.9f, 1);
    const Vec3 origin = Vec3(near) / near.w;
    return {origin, Normalized(Vec3(beyond) / beyond.w - origin)};
}

}  // namespace

void FitShadowMap(const DrawCamera& camera, DrawLight& light) {
    // With the map's upright along the depth of the view, a portrait screen wastes few of its texels.
    const Mat4 toLight = glm::mat4_cast(glm::conjugate(LookRotation(light.direction, kForward)));
    const Mat4 clipToWorld = glm::inverse(camera.view) * glm::inverse(camera.projection);

    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Ray sight = SightThrough(corner, clipToWorld);
        for (const float height : {kLowestReceiver, kHighestReceiver}) {
            const Vec3 point = toLight * Vec4(SeenAt(sight, height, light.shadowDistance), 1);
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    const Vec2 size = glm::ceil(Vec2(max - min) / kSizeStep + 0.1f) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(DrawLight::kShadowMapSize);
    const Vec2 low = glm::round((Vec2(min + max) - size) / 2.f / texel) * texel;
    const Vec2 high = low + size;
    light.shadowProjection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, min.z - kCasterReach, max.z + 1) * toLight;
    light.shadowTexel = std::max(texel.x, texel.y);
}

}  // namespace engine
