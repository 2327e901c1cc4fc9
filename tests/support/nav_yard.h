#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace support {

/// A floor of the store's size for crowds: a wall with one doorway, rows of shelves with spots in front, and
/// queues that lie across the way to the doorway. Spots are 1.1 apart.
struct NavYard {
    static constexpr int kWalkers = 40;

    NavYard();

    /// The floor, the obstacles and the walkers "Walker0" and so on, each with a sensor on the spot of its
    /// number, as a list of nodes.
    std::string nodes;
    std::vector<engine::Vec3> spots;
};

}  // namespace support
