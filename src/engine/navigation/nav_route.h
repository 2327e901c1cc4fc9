#pragma once

#include <array>
#include <functional>

#include <DetourPathCorridor.h>

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// A place on the mesh, and the way from there to a goal. The way follows as the place is moved.
class NavRoute {
public:
    explicit NavRoute(NavMesh& mesh);

    /// Starts afresh, with no goal, on the free spot nearest to `point`. False when there is none.
    bool Place(Vec3 point);

    /// False until placed, and again once the mesh has changed.
    bool IsPlaced() const { return _revision == _mesh.Revision(); }

    /// Finds the way to the free spot nearest to `goal`, or as near to that as one can get.
    bool Plan(Vec3 goal);

    /// Moves by `offset`, sliding along whatever is in the way.
    void Slide(Vec2 offset);
    /// `offset`, turned to the side where the end of whatever it pushes nearly straight into is near, so that
    /// a slide by it slips round that end rather than stopping dead on it.
    /// `hold` takes away what of a move from a point would go where the mover may not be beyond the walls.
    Vec2 SlipRound(Vec2 offset, const std::function<Vec2(Vec2 from, Vec2 move)>& hold) const;

    /// Drops the coming corners that a straight line can cut. The search follows the polygons' edges, so
    /// its way over open floor has bends that nobody would walk.
    void Straighten();

    Vec3 Position() const { return {_corridor.getPos()[0], 0.f, _corridor.getPos()[2]}; }
    Vec3 End() const { return {_corridor.getTarget()[0], 0.f, _corridor.getTarget()[2]}; }

    /// The unit direction to the next corner.
    Vec2 Heading() const { return _heading; }
    float ToCorner() const { return _toCorner; }

    /// The length of the way: beyond as many corners as a long way through the store has, taken as straight.
    float Remaining() const { return _remaining; }

private:
    /// Corners that are known, and the next few of them that a straight line may cut.
    static constexpr int kCorners = 32;
    static constexpr int kLookAhead = 4;

    bool PlanTo(NavSpot end);
    /// Where a slide from `from` by `offset` ends.
    NavSpot Reach(NavSpot from, Vec2 offset) const;
    void FindCorners();

    NavMesh& _mesh;
    dtPathCorridor _corridor;
    std::array<Vec3, kCorners> _corners{};
    int _cornerCount = 0;
    Vec2 _heading{0.f, 1.f};
    float _toCorner = 0.f;
    float _remaining = 0.f;
    int _revision = -1;
    bool _hasGoal = false;
};

}  // namespace engine
