#include "engine/navigation/steering.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kElbowRoom = 0.2f;  // between two people; the gap between queue spots leaves more
constexpr float kSightRange = 4.f;
constexpr float kForesight = 0.8f;       // seconds
constexpr float kShortestDodge = 0.15f;  // seconds
constexpr float kEagerness = 1.6f;       // makes up for the lag of the response
constexpr float kResponse = 14.f;        // per second
constexpr float kBraking = 24.f;         // units per second squared
constexpr float kLeastProgress = 0.3f;   // of the speed with nobody about
constexpr float kStraightStretch = 0.25f;
constexpr float kFadeStretch = 0.75f;

/// The change to `wanted` that would take `self` past everybody at arm's length.
Vec2 Dodge(const Pedestrian& self, Vec2 wanted, float foresight, std::span<const Pedestrian> crowd) {
    Vec2 dodge{0.f};
    for (const Pedestrian& other : crowd) {
        const Vec2 offset = other.position - self.position;
        if (glm::dot(offset, offset) > kSightRange * kSightRange || &other == &self) continue;
        const Vec2 closing = wanted - other.velocity;
        const float approach = glm::dot(offset, closing);
        const float time = approach > 0.f ? std::min(approach / glm::dot(closing, closing), foresight) : 0.f;
        const Vec2 miss = offset - closing * time;
        const float gap = glm::length(miss);
        const float personalSpace = self.radius + other.radius + kElbowRoom;
        if (gap >= personalSpace) continue;
        // Head on, both keep to their right. Two who walk as one part by their order in the crowd.
        const float side = approach > 0.f || &self < &other ? 1.f : -1.f;
        const Vec2 away = gap > 0.01f ? -miss / gap : RightOf(glm::normalize(wanted)) * side;
        dodge += away * (personalSpace - gap) / std::max(time, kShortestDodge);
    }
    return dodge * kEagerness;
}

}  // namespace

Vec2 Steer(const Pedestrian& self, const Course& course, std::span<const Pedestrian> crowd, float deltaTime) {
    const float speed =
        std::min({course.speed, std::sqrt(2.f * kBraking * course.distance), course.distance / deltaTime});
    const Vec2 straight = course.heading * speed;
    // Close to a corner a sidestep loses more ground than the step gains, and could circle it for ever.
    const float stretch = std::min(course.distance, course.toCorner);
    const float freedom = std::clamp((stretch - kStraightStretch) / kFadeStretch, 0.f, 1.f);
    const float foresight = std::min(kForesight, course.distance / speed);
    const Vec2 wanted = straight + Dodge(self, straight, foresight, crowd) * freedom;
    const Vec2 eased = glm::mix(wanted, self.velocity, std::exp(-kResponse * deltaTime));

    const Vec2 right = RightOf(course.heading);
    const Vec2 velocity = course.heading * std::max(glm::dot(eased, course.heading), kLeastProgress * speed) +
                          right * std::clamp(glm::dot(eased, right), -speed * freedom, speed * freedom);
    return velocity * std::min(1.f, speed / glm::length(velocity));
}

}  // namespace engine
