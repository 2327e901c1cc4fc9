#pragma once

#include <span>

#include "engine/navigation/footprint.h"

namespace engine {

/// Somebody to walk round.
struct Pedestrian {
    Vec2 position{0.f};
    Vec2 velocity{0.f};
    float radius = 0.f;
};

/// Where a walker wants to go.
struct Course {
    Vec2 heading{0.f, 1.f};  ///< The unit direction to the next corner.
    float toCorner = 0.f;    ///< How far that corner is.
    float distance = 0.f;    ///< What is left to walk; above zero.
    float speed = 0.f;       ///< Top speed; above zero.
};

/// The velocity of `self` for the next `deltaTime` seconds. It gives way to the `crowd` (of which `self`
/// may be a member) in good time, but always heads on, takes the last stretch to a corner or the goal
/// straight and never overshoots. In a tight spot it would go through people: the agent's move keeps it out
/// of them.
Vec2 Steer(const Pedestrian& self, const Course& course, std::span<const Pedestrian> crowd, float deltaTime);

}  // namespace engine
