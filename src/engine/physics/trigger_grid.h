#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/shapes.h"

namespace engine {

class Trigger;

/// The broad phase: square cells over the ground, each listing the volumes that reach into it.
class TriggerGrid {
public:
    /// A block of cells, both corners included. By default, none.
    struct Cells {
        Vec2i first{0};
        Vec2i last{-1};

        bool operator==(const Cells&) const = default;
    };

    static Cells CellsUnder(const ShapeBounds& bounds);

    void Move(Trigger& trigger, const Cells& from, const Cells& to);

    /// Appends the volumes of those cells, once for each cell that they are in.
    void Collect(const Cells& cells, std::vector<Trigger*>& triggers) const;

private:
    std::unordered_map<std::uint64_t, std::vector<Trigger*>> _cells;
};

}  // namespace engine
