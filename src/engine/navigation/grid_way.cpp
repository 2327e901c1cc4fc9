#include "engine/navigation/grid_way.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>

namespace engine {
namespace {

/// The most cells a search looks at, which bounds its cost.
constexpr int kMostCells = 160 * 160;
/// How many cells off `to` the way may end where `to` is taken.
constexpr int kNearTo = 3;

struct Grid {
    Vec2 origin{0.f};
    float cell = 1;
    int columns = 0;
    int rows = 0;

    Vec2 Middle(int index) const {
        const Vec2 at(static_cast<float>(index % columns), static_cast<float>(index / columns));
        return origin + (at + 0.5f) * cell;
    }
    int IndexOf(Vec2 point) const {
        const Vec2 at = (point - origin) / cell;
        const int column = std::clamp(static_cast<int>(at.x), 0, columns - 1);
        const int row = std::clamp(static_cast<int>(at.y), 0, rows - 1);
        return row * columns + column;
    }
};

}  // namespace

std::vector<Vec2> FindGridWay(Vec2 from, Vec2 to, float cell, float margin,
                              const std::function<bool(Vec2)>& isFree,
                              const std::function<bool(Vec2)>& canSetOutTo) {
    const Vec2 least = glm::min(from, to) - Vec2(margin);
    const Vec2 size = glm::max(from, to) + Vec2(margin) - least;
    const auto count = [cell](float length) { return static_cast<int>(std::ceil(length / cell)); };
    const Grid grid{least, cell, count(size.x), count(size.y)};
    if (grid.columns * grid.rows > kMostCells) return {};

    // Each cell is tried once, when the search first comes to it.
    enum class Cell : unsigned char { Untried, Free, Taken };
    std::vector<Cell> cells(static_cast<std::size_t>(grid.columns * grid.rows), Cell::Untried);
    const auto isOpen = [&](int index) {
        Cell& state = cells[static_cast<std::size_t>(index)];
        if (state == Cell::Untried) state = isFree(grid.Middle(index)) ? Cell::Free : Cell::Taken;
        return state == Cell::Free;
    };
    // Of the cells a few off `point`, the free one nearest to it.
    const auto nearestOpen = [&](Vec2 point) {
        std::optional<int> nearest;
        for (int ring = 0; ring <= kNearTo && !nearest; ++ring)
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx) {
                    const int index = grid.IndexOf(point + Vec2(dx, dy) * cell);
                    if (std::max(std::abs(dx), std::abs(dy)) != ring || !isOpen(index)) continue;
                    if (!nearest || glm::distance(grid.Middle(index), point) <
                                        glm::distance(grid.Middle(*nearest), point))
                        nearest = index;
                }
        return nearest;
    };
    const int own = grid.IndexOf(from);
    cells[static_cast<std::size_t>(own)] = Cell::Free;
    // Where `to` itself is taken, the free cell nearest to it, not far off, will do.
    const std::optional<int> end = nearestOpen(to);
    if (!end) return {};
    const int goal = *end;
    const Vec2 last = goal == grid.IndexOf(to) ? to : grid.Middle(goal);
    if (goal == own) return {last};

    constexpr float kInfinite = std::numeric_limits<float>::max();
    constexpr int kStart = -2;
    std::vector<float> cost;
    std::vector<int> cameFrom;
    const auto guess = [&](int index) { return glm::distance(grid.Middle(index), grid.Middle(goal)); };
    // From any of `starts`, each as far as it lies from `from`.
    const auto search = [&](const std::vector<int>& starts) {
        cost.assign(cells.size(), kInfinite);
        cameFrom.assign(cells.size(), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        for (const int start : starts) {
            const float away = start == own ? 0 : glm::distance(grid.Middle(start), from);
            cost[static_cast<std::size_t>(start)] = away;
            cameFrom[static_cast<std::size_t>(start)] = kStart;
            open.push({away + guess(start), start});
        }
        while (!open.empty()) {
            const auto [estimate, index] = open.top();
            open.pop();
            if (index == goal) return true;
            const float here = cost[static_cast<std::size_t>(index)];
            if (estimate > here + guess(index) + 1e-4f) continue;
            const int column = index % grid.columns;
            const int row = index / grid.columns;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = column + dx;
                    const int y = row + dy;
                    if ((dx == 0 && dy == 0) || x < 0 || y < 0 || x >= grid.columns || y >= grid.rows)
                        continue;
                    const int next = y * grid.columns + x;
                    // Diagonally only past two free sides, so that no corner is cut.
                    if (!isOpen(next) ||
                        (dx != 0 && dy != 0 &&
                         (!isOpen(row * grid.columns + x) || !isOpen(y * grid.columns + column))))
                        continue;
                    const float step = (dx != 0 && dy != 0 ? std::sqrt(2.f) : 1.f) * cell;
                    if (here + step >= cost[static_cast<std::size_t>(next)]) continue;
                    cost[static_cast<std::size_t>(next)] = here + step;
                    cameFrom[static_cast<std::size_t>(next)] = index;
                    open.push({here + step + guess(next), next});
                }
        }
        return false;
    };
    // One hemmed in where it stands, so that the free floor next to it leads nowhere, sets out through a free
    // cell a few off instead.
    if (!search({own})) {
        std::vector<int> near;
        for (int dy = -kNearTo; dy <= kNearTo; ++dy)
            for (int dx = -kNearTo; dx <= kNearTo; ++dx)
                if (const int index = grid.IndexOf(from + Vec2(dx, dy) * cell);
                    index != own && isOpen(index) && (!canSetOutTo || canSetOutTo(grid.Middle(index))))
                    near.push_back(index);
        if (near.empty() || !search(near)) return {};
    }

    std::vector<Vec2> wayCells;
    for (int index = goal; index != own; index = cameFrom[static_cast<std::size_t>(index)]) {
        wayCells.push_back(grid.Middle(index));
        if (cameFrom[static_cast<std::size_t>(index)] == kStart) break;
    }
    std::reverse(wayCells.begin(), wayCells.end());
    wayCells.back() = last;

    // Pulled tight: from each corner, straight to the farthest point of the way that it sees over free cells.
    const auto isInSight = [&](Vec2 a, Vec2 b) {
        const int steps = static_cast<int>(std::ceil(glm::distance(a, b) / (0.5f * cell)));
        for (int i = 1; i < steps; ++i)
            if (!isOpen(grid.IndexOf(glm::mix(a, b, static_cast<float>(i) / static_cast<float>(steps)))))
                return false;
        return true;
    };
    std::vector<Vec2> corners;
    Vec2 corner = from;
    for (std::size_t i = 0; i < wayCells.size();) {
        std::size_t farthest = i;
        for (std::size_t j = wayCells.size(); j-- > i + 1;)
            if (isInSight(corner, wayCells[j])) {
                farthest = j;
                break;
            }
        corner = wayCells[farthest];
        corners.push_back(corner);
        i = farthest + 1;
    }
    return corners;
}

}  // namespace engine
