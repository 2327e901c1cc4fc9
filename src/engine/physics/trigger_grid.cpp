/*
 * Sorts triggers into square cells by x and z, so that a search visits only the cells under a
 * volume. Height plays no part, so callers must still compare bounds.
 */
#include "engine/physics/trigger_grid.h"

namespace engine {
namespace {

constexpr float kCellSize = 4.f;
/// Whatever lies further out shares the outermost cells.
constexpr float kOutermostCell = 128.f;

int CellAt(float coordinate) {
    // Limited before the cast, so that far coordinates still fit an int. Rounding down puts -1 in
    // cell -1, apart from 1 in cell 0.
    return static_cast<int>(
        std::floor(std::min(kOutermostCell, std::max(-kOutermostCell, coordinate / kCellSize))));
}

template <class Visit>
void ForEachKey(const TriggerGrid::Cells& cells, Visit visit) {
    for (int z = cells.first.y; z <= cells.last.y; ++z)
        for (int x = cells.first.x; x <= cells.last.x; ++x)
            visit(static_cast<std::uint64_t>(z) << 32 | static_cast<std::uint32_t>(x));
}

}  // namespace

TriggerGrid::Cells TriggerGrid::CellsUnder(const ShapeBounds& bounds) {
    return {{CellAt(bounds.low.x), CellAt(bounds.low.z)}, {CellAt(bounds.high.x), CellAt(bounds.high.z)}};
}

void TriggerGrid::Move(Trigger& trigger, const Cells& from, const Cells& to) {
    if (from == to) return;
    // `from` must be the cells of the last move, or stale pointers would stay behind in the
    // others.
    ForEachKey(from, [&](std::uint64_t key) { std::erase(_cells[key], &trigger); });
    ForEachKey(to, [&](std::uint64_t key) { _cells[key].push_back(&trigger); });
}

void TriggerGrid::Collect(const Cells& cells, std::vector<Trigger*>& triggers) const {
    ForEachKey(cells, [&](std::uint64_t key) {
        if (const auto cell = _cells.find(key); cell != _cells.end())
            triggers.insert(triggers.end(), cell->second.begin(), cell->second.end());
    });
}

}  // namespace engine
