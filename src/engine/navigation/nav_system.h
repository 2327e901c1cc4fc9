#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/steering.h"

namespace engine {

class NavAgent;
class NavBox;

/// Keeps the mesh in line with the scene's floors and obstacles, and walks the agents over it.
class NavSystem {
public:
    /// How far one may come into another, as people touch in a crowd. It lets the player reach a fixture past
    /// those who stand before it, and a walker pass between two who stand 1.05 apart.
    static constexpr float kTouch = 0.09f;

    /// The way that an agent would set out on.
    static NavPath FindPath(Vec3 from, Vec3 to);

    /// The mesh, baked up to the latest change of the scene.
    NavMesh& Mesh();

    void Step(float deltaTime);

    /// Whether one of the `radius` could stand at the point without being inside anybody but `self`.
    bool IsClear(Vec3 point, float radius, const NavAgent* self = nullptr) const;
    /// Whether anybody but `self` stands at the point, rather than walks, or has as good as arrived there.
    bool IsStandingAt(Vec2 point, const NavAgent& self) const;
    /// The point itself where one of the `radius` could stand there, and else the nearest free floor where
    /// one could, outside `area` when there is one and no nearer to a fixture than its figure may come; the
    /// point itself where nowhere near is. With an area, the point itself also has to lie that far off
    /// fixtures, as a point that is named may stand flush with one.
    Vec3 FindClearSpot(Vec3 point, float radius, const Footprint* area = nullptr,
                       const NavAgent* self = nullptr);

    /// A way for `walker` from where it stands that keeps it clear of everybody who stands still, and of
    /// fixtures by its figure, for when those who stand shut the way that the mesh knows, `way`: to the first
    /// point of that from `ahead` along it on where it could stand so, or else its end. The corners of its
    /// straight legs, that point or the nearest clear point to it the last. Empty where they shut every way
    /// near.
    std::vector<Vec2> FindWayRound(const NavAgent& walker, const NavPath& way, float ahead);

    /// Moves every agent that stands in the area, or so near it that the mesh could not hold it there, to the
    /// free floor nearest to it outside where it is inside nobody, at once.
    void MakeRoom(const Footprint& area);

private:
    friend class NavAgent;
    friend class NavBox;

    /// How an agent moves, which decides whom it goes before.
    enum class Gait { ByHand, Walking, MakingWay };

    /// What is left of a move once those in the way have had their say.
    struct Hold {
        Vec2 offset{0.f};
        NavAgent* by = nullptr;  ///< Who held it most; nobody when nobody was in the way.
    };
    /// Presses a move against those in the way: whoever the mover goes before makes way for it, and what is
    /// left is the part of `offset`, from `from`, that takes the mover no further into anybody than it
    /// already is, nor further than `kTouch` into anybody whom it does not yet reach.
    Hold Press(const NavAgent& mover, Gait gait, Vec2 from, Vec2 offset);
    /// The part of `offset`, from `from`, that takes the agent no nearer to an obstacle than its radius less
    /// `kTouch`, nor than it is already where it is nearer, so that its figure is drawn no more than that
    /// inside a fixture. A walker may come as near as its destination is, which may stand flush with one.
    /// The mesh keeps everybody's middle the same distance from obstacles, and its outline cuts across the
    /// rounded corners round a box by up to a cell; this keeps each by its own figure, corners too.
    Vec2 KeepOffObstacles(const NavAgent& mover, Vec2 from, Vec2 offset) const;
    /// Whether one of the `radius` would be drawn further than `kTouch` into a fixture there.
    bool IsNearFixture(Vec2 point, float radius) const;
    /// Whether the agent, going from `from` to `to`, comes further into somebody than `Press` lets it.
    bool Intrudes(const NavAgent& mover, Vec2 from, Vec2 to) const;
    /// Whether `walker` goes before everybody within `within` of it who waits: of those who stand and wait
    /// for each other, somebody has to go on first.
    bool GoesBeforeThoseWhoWait(const NavAgent& walker, float within) const;
    /// Whether `first`, moving so, goes before `second`: the player before everybody, and otherwise who has
    /// walked longer. One who stands, or has as good as arrived, never makes way.
    static bool GoesBefore(const NavAgent& first, Gait gait, const NavAgent& second);

    NavMesh _mesh;
    std::vector<NavBox*> _movedBoxes;
    std::vector<NavAgent*> _agents;
    int _agentsCreated = 0;

    /// The agents whose nodes are active, and each as the others see it during this step.
    std::vector<NavAgent*> _present;
    std::vector<Pedestrian> _crowd;
};

}  // namespace engine
