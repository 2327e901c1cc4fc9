/*
 * Keeps lists of floor and obstacle footprints and answers questions about free spots and paths
 * through Detour. Adding or removing a footprint changes the lists and marks tiles; the Detour
 * mesh follows in `Bake`, which `FindPath` runs itself and the spot queries leave to the caller.
 * `FindFreeSpot` brings points onto the mesh, and path finding builds on it. Polygon references
 * and cached island areas must not be carried over a bake that changes something.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <array>
#include <new>
#include <ranges>
#include <tuple>
#include <utility>

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

// Pointers to `NavPolygon` go straight into Detour calls, though the header includes no Detour. A
// build with 64-bit references would stop here.
static_assert(std::is_same_v<NavPolygon, dtPolyRef>);

// Both limits share the 32 bits of a reference: 1024 tiles take 10 bits and 1024 polygons 10 more,
// which leaves 12 for the salt. Detour's `init` refuses fewer than 10.
constexpr int kMaxTiles = 1024;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kMaxSearchNodes = 4096;
constexpr float kOnMeshTolerance = 0.05f;
constexpr float kWayOutRanges[] = {8.f, 48.f};

Vec3 SearchBox(float range) {
    return {range, 1.f, range};
}

float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
    const auto vertex = [&](int i) { return &tile.verts[polygon.verts[i] * 3]; };
    float area = 0.f;
    // A fan of triangles from the first vertex. `dtTriArea2D` gives twice the signed area, so a 4
    // by 2 rectangle adds 8 / 2 twice and comes to 8.
    for (int i = 2; i < polygon.vertCount; ++i)
        area += std::abs(dtTriArea2D(vertex(0), vertex(i - 1), vertex(i))) / 2;
    return area;
}

}  // namespace

float NavPath::Length() const {
    float length = 0.f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

Vec3 NavPath::PointAlong(float distance) const {
    for (size_t i = 1; i < corners.size(); ++i) {
        const float leg = glm::distance(corners[i - 1], corners[i]);
        // With legs of 3 and 4 and a distance of 5, the first leg leaves 2, and the point lies 2 /
        // 4 along the second.
        if (leg >= distance) return corners[i - 1] + (corners[i] - corners[i - 1]) * (distance / leg);
        distance -= leg;
    }
    return corners.empty() ? kZero : corners.back();
}

NavMesh::NavMesh()
    : _mesh(std::make_unique<dtNavMesh>()),
      _query(std::make_unique<dtNavMeshQuery>()),
      _filter(std::make_unique<dtQueryFilter>()) {
    const dtNavMeshParams params{{}, NavTile::kSize, NavTile::kSize, kMaxTiles, kMaxPolygonsPerTile};
    if (dtStatusFailed(_mesh->init(&params)) || dtStatusFailed(_query->init(_mesh.get(), kMaxSearchNodes)))
        throw std::bad_alloc();
}

// Defined here because the header only declares the Detour types, and `unique_ptr` needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

void NavMesh::Add(Layer layer, const Footprint& footprint) {
    FootprintsOf(layer).push_back(footprint);
    MarkStale(footprint);
}

void NavMesh::Remove(Layer layer, const Footprint& footprint) {
    std::vector<Footprint>& footprints = FootprintsOf(layer);
    // Only one equal entry goes, so where two boxes share an outline the other still counts.
    if (const auto found = std::ranges::find(footprints, footprint); found != footprints.end()) {
        MarkStale(footprint);
        footprints.erase(found);
    }
}

void NavMesh::MarkStale(const Footprint& footprint) {
    const Vec2 extent = footprint.Extent() + NavTile::kMargin;
    // Rounds down rather than towards zero, so -0.5 tiles falls in tile -1, not 0.
    const Vec2i first(glm::floor((footprint.center - extent) / NavTile::kSize));
    const Vec2i last(glm::floor((footprint.center + extent) / NavTile::kSize));
    for (int z = first.y; z <= last.y; ++z)
        for (int x = first.x; x <= last.x; ++x)
            if (std::ranges::find(_staleTiles, NavTile{x, z}) == _staleTiles.end())
                _staleTiles.push_back({x, z});
}

void NavMesh::Bake() {
    if (_staleTiles.empty()) return;
    ++_revision;
    // The areas are keyed by polygon references, which a rebuilt tile may give up.
    _islandAreas.clear();
    for (const NavTile tile : std::exchange(_staleTiles, {})) tile.Bake(*_mesh, _floors, _obstacles);
}

std::optional<NavSpot> NavMesh::FindFreeSpot(Vec3 point) {
    point.y = 0.f;
    NavSpot spot;
    const Vec3 box = SearchBox(kOnMeshTolerance);
    _query->findNearestPoly(&point.x, &box.x, _filter.get(), &spot.polygon, &spot.position.x);
    if (spot.polygon && glm::distance(spot.position, point) <= kOnMeshTolerance) return spot;
    // The range of 48 is tried only when 8 gives nothing, so a larger island far off does not beat
    // a way out near by.
    for (const float range : kWayOutRanges)
        if (const std::optional<NavSpot> wayOut = FindWayOut(point, range)) return wayOut;
    return std::nullopt;
}

std::optional<Vec3> NavMesh::FreeSpotAt(Vec3 point) {
    constexpr float kRightThere = 0.01f;
    const std::optional<NavSpot> spot = FindFreeSpot(point);
    // `FindFreeSpot` may have moved the point a long way, so anything but a spot right there is
    // turned down.
    if (!spot || glm::distance(OnGround(spot->position), OnGround(point)) > kRightThere) return std::nullopt;
    return spot->position;
}

std::optional<NavSpot> NavMesh::FindFreeSpotOutside(const Footprint& area, Vec3 point, float margin) {
    // Straight out through each side, the nearest first, as far as the floor allows.
    const Vec2 right = RightOf(area.forward);
    const Vec2 offset = OnGround(point) - area.center;
    const Vec2 local(glm::dot(offset, right), glm::dot(offset, area.forward));
    std::array<std::pair<float, Vec2>, 4> exits;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            Vec2 exit = local;
            // With half sizes of 1 and 2, a margin of 0.3 and a point 0.5 to the right of the
            // centre, the right exit is at 1.35, 0.85 away, and the left one at -1.35, 1.85 away.
            exit[axis] = side * (area.halfSize[axis] + margin + kOnMeshTolerance);
            exits[2 * axis + (side > 0)] = {std::abs(exit[axis] - local[axis]), exit};
        }
    }
    std::ranges::sort(exits, {}, &std::pair<float, Vec2>::first);
    for (const Vec2 exit : exits | std::views::values) {
        const Vec2 ground = area.center + right * exit.x + area.forward * exit.y;
        const std::optional<NavSpot> spot = FindFreeSpot(FromGround(ground));
        // The exit may itself be blocked, and the spot found for it may lie back towards the area.
        if (spot && area.DistanceTo(OnGround(spot->position)) >= margin) return spot;
    }
    return FindFreeSpot(point);
}

std::optional<NavSpot> NavMesh::FindWayOut(Vec3 point, float range) {
    std::array<NavPolygon, 2048> polygons;
    int count = 0;
    const Vec3 box = SearchBox(range);
    _query->queryPolygons(&point.x, &box.x, _filter.get(), polygons.data(), &count, polygons.size());

    std::optional<NavSpot> best;
    std::pair<float, float> bestRank;
    for (const NavPolygon polygon : std::span(polygons).first(count)) {
        NavSpot spot{.polygon = polygon};
        _query->closestPointOnPolyBoundary(polygon, &point.x, &spot.position.x);
        const float distance = glm::distance(spot.position, point);
        // The larger island wins, which rules out pockets; on one island, the nearer spot.
        const std::pair rank(IslandArea(polygon), -distance);
        // The search box is square, so its corners reach beyond the range. The sampling is the
        // costly test and comes last.
        if (distance <= range && (!best || rank > bestRank) &&
            IsWayOutClear(OnGround(point), OnGround(spot.position)))
            std::tie(best, bestRank) = std::pair(spot, rank);
    }
    return best;
}

bool NavMesh::IsWayOutClear(Vec2 from, Vec2 to) const {
    // Samples lie closer together than a grown obstacle is thick.
    constexpr float kMargin = kAgentRadius / 4;
    // The added 1 keeps the steps shorter than the margin and avoids a division by zero when both
    // ends meet: 2.5 margins make 3 steps and 4 samples.
    const int samples = static_cast<int>(glm::distance(from, to) / kMargin) + 1;
    bool wasOnFloor = false;
    for (int i = 0; i <= samples; ++i) {
        const Vec2 point = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(samples));
        const bool onFloor = std::ranges::any_of(_floors, [&](auto& floor) { return floor.Contains(point); });
        const bool blocked = std::ranges::any_of(_obstacles, [&](const Footprint& obstacle) {
            // An obstacle that already covers the start does not count, or nobody could get out of
            // it.
            return obstacle.DistanceTo(point) <= kMargin && obstacle.DistanceTo(from) > kMargin;
        });
        // The way may start off the floor, but once on it must not leave it again.
        if (blocked || (wasOnFloor && !onFloor)) return false;
        wasOnFloor = onFloor;
    }
    return true;
}

float NavMesh::IslandArea(NavPolygon polygon) {
    if (const auto [known, isNew] = _islandAreas.try_emplace(polygon); !isNew) return known->second;

    std::vector<NavPolygon> island{polygon};
    float area = 0.f;
    // Goes by index because the list grows as neighbours are found. `try_emplace` lets each
    // polygon in once, with a placeholder of 0 until the sum is known.
    for (size_t i = 0; i < island.size(); ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* shape = nullptr;
        _mesh->getTileAndPolyByRefUnsafe(island[i], &tile, &shape);
        area += AreaOf(*tile, *shape);
        for (unsigned link = shape->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
            if (_islandAreas.try_emplace(tile->links[link].ref).second)
                island.push_back(tile->links[link].ref);
    }
    // Every member gets the very same sum, so spots on one island tie exactly in `FindWayOut` and
    // distance decides.
    for (const NavPolygon member : island) _islandAreas[member] = area;
    return area;
}

int NavMesh::FindCorridor(const NavSpot& from, NavSpot& to, std::span<NavPolygon> polygons) {
    int count = 0;
    _query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, _filter.get(),
                     polygons.data(), &count, static_cast<int>(polygons.size()));
    // Detour ends a path that falls short at the polygon nearest to the goal that it reached, so
    // the end moves there.
    if (count > 0 && polygons[count - 1] != to.polygon) {
        const Vec3 goal = to.position;
        to.polygon = polygons[count - 1];
        _query->closestPointOnPolyBoundary(to.polygon, &goal.x, &to.position.x);
    }
    return count;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
    Bake();
    const std::optional<NavSpot> start = FindFreeSpot(from);
    const std::optional<NavSpot> goal = FindFreeSpot(to);
    if (!start || !goal) return {};

    std::array<NavPolygon, kMaxPathPolygons> polygons;
    // A copy, since `FindCorridor` may move it; comparing it with the goal afterwards tells
    // whether the path is complete.
    NavSpot end = *goal;
    const int polygonCount = FindCorridor(*start, end, polygons);
    std::array<Vec3, kMaxPathPolygons> corners;
    int cornerCount = 0;
    _query->findStraightPath(&start->position.x, &end.position.x, polygons.data(), polygonCount,
                             &corners[0].x, nullptr, nullptr, &cornerCount, corners.size());
    return {{corners.begin(), corners.begin() + cornerCount}, end.polygon == goal->polygon};
}

}  // namespace engine
