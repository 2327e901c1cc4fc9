#include "engine/navigation/nav_route.h"

#include <new>

namespace engine {

NavRoute::NavRoute(NavMesh& mesh) : _mesh(mesh) {
    if (!_corridor.init(NavMesh::kMaxPathPolygons)) throw std::bad_alloc();
}

bool NavRoute::Place(Vec3 point) {
    const std::optional<NavSpot> spot = _mesh.FindFreeSpot(point);
    _revision = spot ? _mesh.Revision() : -1;
    _hasGoal = false;
    if (spot) _corridor.reset(spot->polygon, &spot->position.x);
    return spot.has_value();
}

bool NavRoute::Plan(Vec3 goal) {
    const std::optional<NavSpot> end = _mesh.FindFreeSpot(goal);
    _hasGoal = end && PlanTo(*end);
    return _hasGoal;
}

bool NavRoute::PlanTo(NavSpot end) {
    // The corridor wants one slot to spare.
    std::array<NavPolygon, NavMesh::kMaxPathPolygons - 1> polygons;
    const int count = _mesh.FindCorridor({Position(), _corridor.getFirstPoly()}, end, polygons);
    if (count == 0) return false;
    _corridor.setCorridor(&end.position.x, polygons.data(), count);
    FindCorners();
    Straighten();
    return true;
}

void NavRoute::Slide(Vec2 offset) {
    const Vec3 wanted = Position() + FromGround(offset);
    _corridor.movePosition(&wanted.x, &_mesh.Query(), &_mesh.Filter());
    if (!_hasGoal) {
        const Vec3 position = Position();
        _corridor.reset(_corridor.getFirstPoly(), &position.x);
        return;
    }

    const Vec3 corner = _corners[0];
    const Vec2 heading = _heading;
    FindCorners();
    // A step past a vertex in open floor can hook the way round it, and even turn the walker back.
    if (glm::dot(_heading, heading) < 0)
        PlanTo({End(), _corridor.getLastPoly()});
    else if (_corners[0] != corner)
        Straighten();
}

void NavRoute::Straighten() {
    if (_cornerCount < 2) return;
    for (const Vec3& corner : std::span(_corners).subspan(1, _cornerCount - 1))
        _corridor.optimizePathVisibility(&corner.x, glm::distance(Position(), corner), &_mesh.Query(),
                                         &_mesh.Filter());
    FindCorners();
}

void NavRoute::FindCorners() {
    std::array<unsigned char, kLookAhead> flags;
    std::array<NavPolygon, kLookAhead> polygons;
    _cornerCount = _corridor.findCorners(&_corners[0].x, flags.data(), polygons.data(), kLookAhead,
                                         &_mesh.Query(), &_mesh.Filter());
    Vec3 last = Position();
    _remaining = 0.f;
    for (const Vec3 corner : std::span(_corners).first(_cornerCount)) {
        _remaining += glm::distance(last, corner);
        last = corner;
    }
    _remaining += glm::distance(last, End());

    const Vec2 ahead = OnGround((_cornerCount > 0 ? _corners[0] : End()) - Position());
    _toCorner = glm::length(ahead);
    if (_toCorner > 0.f) _heading = ahead / _toCorner;
}

}  // namespace engine
