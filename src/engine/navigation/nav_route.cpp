#include "engine/navigation/nav_route.h"

#include <new>

#include <DetourNavMeshQuery.h>

namespace engine {
namespace {

/// A push that gains less than this share of itself is taken as stopped.
constexpr float kStopped = 0.5f;
/// How far to the side a push looks for the end of what stops it: a quarter of a metre past the end as drawn,
/// and a tenth for what a slanting push slides before it stops; the mesh's floor begins that much further
/// out, since it keeps a middle as far from a box's corner as from its sides.
constexpr float kSlipReach = 0.35f + kBoxClearance;
constexpr float kSlipStep = 0.02f;
/// How much further a push has to get from beside than from where it stopped: half of it, or less when long.
constexpr float kFurther = 0.05f;
/// The share of a push that goes on from beside where nothing stops it.
constexpr float kFree = 0.9f;

}  // namespace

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

Vec2 NavRoute::SlipRound(Vec2 offset, const std::function<Vec2(Vec2 from, Vec2 move)>& hold) const {
    const float length = glm::length(offset);
    const NavSpot here{Position(), _corridor.getFirstPoly()};
    // Where a move by `by` from `from` ends, as far as the walls and then `hold` let it.
    const auto reach = [&](NavSpot from, Vec2 by) {
        const NavSpot to = Reach(from, by);
        return Reach(from, hold(OnGround(from.position), OnGround(to.position - from.position)));
    };
    const Vec2 slid = OnGround(reach(here, offset).position - here.position);
    if (length <= 0 || glm::length(slid) >= kStopped * length) return offset;

    // What stops it took away the part of the push that went into it.
    const Vec2 into = Normalized(offset - slid);
    const Vec2 along = RightOf(into);
    // Along the face, to the nearest side from where a push straight past it gets further than from here, the
    // way that it leans first: sideways to there, and on past the face with what is left of the push.
    const float lean = glm::dot(slid, along) < 0 ? -1.f : 1.f;
    for (float aside = kSlipStep; aside <= kSlipReach; aside += kSlipStep)
        for (const float side : {lean, -lean}) {
            const NavSpot beside = reach(here, along * (side * aside));
            const Vec2 further = OnGround(reach(beside, into * length).position - here.position) - slid;
            if (glm::dot(further, into) < std::min(kStopped * length, kFurther)) continue;
            // And from there the push itself goes on nearly as through open floor: round a corner, the face
            // that stops it slants, and a way aside that runs off it would seem to get further.
            const Vec2 past = OnGround(reach(beside, offset).position - beside.position);
            if (glm::dot(past, offset) < kFree * length * length) continue;
            const float step = std::min(aside, length);
            return along * (side * step) + into * (length - step);
        }
    return offset;
}

NavSpot NavRoute::Reach(NavSpot from, Vec2 offset) const {
    const Vec3 wanted = from.position + FromGround(offset);
    std::array<NavPolygon, 16> visited;
    int count = 0;
    NavSpot to{from.position, from.polygon};
    _mesh.Query().moveAlongSurface(from.polygon, &from.position.x, &wanted.x, &_mesh.Filter(), &to.position.x,
                                   visited.data(), &count, static_cast<int>(visited.size()));
    if (count > 0) to.polygon = visited[count - 1];
    return to;
}

void NavRoute::Straighten() {
    if (_cornerCount < 2) return;
    for (const Vec3& corner : std::span(_corners).subspan(1, std::min(_cornerCount, kLookAhead) - 1))
        _corridor.optimizePathVisibility(&corner.x, glm::distance(Position(), corner), &_mesh.Query(),
                                         &_mesh.Filter());
    FindCorners();
}

void NavRoute::FindCorners() {
    std::array<unsigned char, kCorners> flags;
    std::array<NavPolygon, kCorners> polygons;
    _cornerCount = _corridor.findCorners(&_corners[0].x, flags.data(), polygons.data(), kCorners,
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
