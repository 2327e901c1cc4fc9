#pragma once

#include <span>

#include "engine/navigation/footprint.h"

class dtNavMesh;

namespace engine {

/// The largest radius of an agent, and how far the middle of every agent keeps from round obstacles and from
/// the edge of the floor.
inline constexpr float kAgentRadius = 0.35f;
/// How far the middle of every agent keeps from a box: a little more, as the outline of the free floor cuts
/// across the rounded corners round it.
inline constexpr float kBoxClearance = kAgentRadius + 0.05f;

/// One square of the navigation mesh: the unit that is baked again when an obstacle comes or goes.
struct NavTile {
    static constexpr float kSize = 8.f;
    /// A footprint this close to a tile has a say in its shape.
    static constexpr float kMargin = 0.75f;

    int x = 0;
    int z = 0;

    auto operator<=>(const NavTile&) const = default;

    /// Replaces this tile of `mesh` by what the obstacles leave of the floors.
    void Bake(dtNavMesh& mesh, std::span<const Footprint> floors, std::span<const Footprint> obstacles) const;
};

}  // namespace engine
