#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/navigation/nav_tile.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

using NavPolygon = unsigned int;

/// A point of the mesh with the polygon that holds it. The polygon is good until the mesh next changes.
struct NavSpot {
    Vec3 position{0.f};
    NavPolygon polygon = 0;
};

/// The shortest way that was found between two points.
struct NavPath {
    std::vector<Vec3> corners;  ///< From the start to the end, both moved onto the mesh.
    bool complete = false;      ///< False when the goal is cut off: the path then ends as near as it gets.

    float Length() const;
    /// The point that far along it from the start, or the end where that is nearer.
    Vec3 PointAlong(float distance) const;
};

/// Where the middle of an agent can be: the floors less the obstacles, with an agent's radius to spare.
/// Changes are collected, and `Bake` redoes only the tiles that they touch.
class NavMesh {
public:
    enum class Layer { Floor, Obstacle };

    static constexpr int kMaxPathPolygons = 512;

    NavMesh();
    ~NavMesh();

    void Add(Layer layer, const Footprint& footprint);
    void Remove(Layer layer, const Footprint& footprint);
    void Bake();

    /// The obstacles that are there now, baked or not.
    std::span<const Footprint> Obstacles() const { return _obstacles; }

    /// Counts the bakes that changed something.
    int Revision() const { return _revision; }

    /// The point itself where it is free; otherwise the nearest free spot that is neither beyond some other
    /// obstacle nor in a pocket behind the one that covers the point. None when there is no floor about.
    std::optional<NavSpot> FindFreeSpot(Vec3 point);
    /// The spot of the mesh right at the point, when an agent could stand there.
    std::optional<Vec3> FreeSpotAt(Vec3 point);
    /// The free spot nearest to the point that is at least `margin` clear of `area`, which is taken as a
    /// wall; as `FindFreeSpot` when there is none.
    std::optional<NavSpot> FindFreeSpotOutside(const Footprint& area, Vec3 point, float margin);

    /// Writes the polygons that lead from one spot to another, or as near as possible, and returns how many.
    /// When they fall short, `to` becomes the spot where they end.
    int FindCorridor(const NavSpot& from, NavSpot& to, std::span<NavPolygon> polygons);

    NavPath FindPath(Vec3 from, Vec3 to);

    dtNavMeshQuery& Query() { return *_query; }
    const dtQueryFilter& Filter() const { return *_filter; }

private:
    std::vector<Footprint>& FootprintsOf(Layer layer) { return layer == Layer::Floor ? _floors : _obstacles; }
    void MarkStale(const Footprint& footprint);
    std::optional<NavSpot> FindWayOut(Vec3 point, float range);
    bool IsWayOutClear(Vec2 from, Vec2 to) const;
    float IslandArea(NavPolygon polygon);

    std::vector<Footprint> _floors;
    std::vector<Footprint> _obstacles;
    std::vector<NavTile> _staleTiles;
    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    std::unordered_map<NavPolygon, float> _islandAreas;
    int _revision = 0;
};

}  // namespace engine
