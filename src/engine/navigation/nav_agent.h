#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_system.h"
#include "engine/navigation/nav_tile.h"
#include "engine/scene/component.h"

namespace engine {

class NavRoute;
struct Pedestrian;

/// About a person's shoulders. The mesh keeps everybody a little further from walls.
inline constexpr float kPersonRadius = 0.3f;

/// Keeps its node on the navigation mesh and walks it to a destination, giving way to other agents by their
/// radii. Nobody goes further into another than `NavSystem::kTouch`: whoever walks or is moved by hand is
/// held by whoever it meets, a walker makes way for one who goes before it and walks round one who stands,
/// takes another way where a row of people who stand shuts its own, and waits for one who stands where it is
/// going or for those who shut every way near; of two who wait for each other, the one who does not go first
/// makes way, and one who has only gone to and fro of late stands still a while. Switched off, it forgets its
/// destination and leaves the node to others, but is still walked round; switched on, it starts from where
/// the node is.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// The path is pending until this frame's navigation step. It leads as near to the point as one can get.
    void SetDestination(Vec3 destination);
    /// Its own position when it has none.
    Vec3 Destination() const;
    /// Puts it there, standing and without a destination.
    void Warp(Vec3 position);
    /// Moves it at once, sliding along obstacles and round other agents, and slipping round the end of an
    /// obstacle that it is pushed nearly straight into. It does nothing while the agent is switched off.
    void Move(Vec3 offset);

    bool IsPathPending() const { return _path == Path::Pending; }
    /// It keeps its path when it has arrived.
    bool HasPath() const { return _path == Path::Found; }
    /// Along the path; exact over the last few corners. Without one, in a straight line.
    float RemainingDistance() const;
    /// How it really moved in the last frame.
    Vec3 Velocity() const { return _velocity; }
    /// The game time for which it has been walking to its destination; 0 once it is there.
    float TripTime() const { return _tripTime; }
    /// Whether it is on its way somewhere.
    bool IsWalking() const { return _tripTime > 0; }
    /// For how long it has been held by one who stands where it is going; 0 while it is not.
    float KeptOffFor() const { return _keptOffFor; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float StoppingDistance() const { return _stoppingDistance; }
    /// Of the circle on the ground that it takes up, and keeps others out of.
    float Radius() const { return _radius; }
    /// Whether it turns its node the way it walks.
    bool AutoRotates() const { return _autoRotates; }
    void SetAutoRotates(bool autoRotates) { _autoRotates = autoRotates; }

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Halt(); }
    void OnDestroy() override;

private:
    friend class NavSystem;

    enum class Path { None, Pending, Found };

    void Step(const Pedestrian& self, std::span<const Pedestrian> crowd, float deltaTime);
    void Walk(const Pedestrian& self, std::span<const Pedestrian> crowd, float deltaTime);
    bool FindFooting();
    /// What a walker does about the people about it. Making way and going round last a while at most.
    enum class Manner {
        Going,       ///< On along its path, steering clear of whoever comes its way.
        Waiting,     ///< Held by one who stands where it is going, or by those who shut every way near, or
                     ///< standing still a while after going to and fro.
        MakingWay,   ///< Stepping aside, off the line of one who goes before it.
        GoingRound,  ///< Walking round one who stands in its way, till they are out of it.
    };

    /// Walking, and not yet so near the destination that it has as good as arrived.
    bool IsOnTheWay() const;
    void Go() { _manner = Manner::Going; }
    /// Steps aside for a while, in `direction`, out of the way of one who moves by `offset`.
    void MakeWay(Vec2 direction, Vec2 offset);
    void StepAside(float deltaTime);
    /// Walks round one who stands at `centre`, keeping `apart` from there, till they are out of its way.
    void StartGoingRound(Vec2 centre, float apart);
    void GoRound(float deltaTime);
    /// Gone round in vain, or getting no nearer, it looks for a way round everybody who stands about, and
    /// else waits.
    void TakeAnotherWay();
    /// Notes how far it has got, and whoever has only gone to and fro of late stands still a while, and then
    /// takes another way.
    void Track(float deltaTime);
    /// Plans the way on to the next corner of the way round, or to the destination once that is walked.
    void PlanOn();
    /// Where its route leads now.
    Vec3 NextGoal() const;
    bool IsInTheWay(Vec2 centre) const;
    /// Moves it, held by others as `NavSystem::Press` says, and tells who held it.
    const NavAgent* Slide(Vec2 offset, NavSystem::Gait gait);
    void PlaceNode();
    void Halt();

    float _speed = 3.5f;
    float _stoppingDistance = 0;
    float _radius = kPersonRadius;
    bool _autoRotates = true;
    bool _avoidsOthers = true;

    std::unique_ptr<NavRoute> _route;
    Path _path = Path::None;
    Vec3 _destination = kZero;
    /// Where it last put the node, to notice when something else has moved that.
    std::optional<Vec3> _nodePosition;
    Vec3 _movedThisFrame = kZero;
    Vec3 _velocity = kZero;
    float _tripTime = 0;
    int _serial = 0;
    Manner _manner = Manner::Going;
    /// For how much longer it makes way or goes round, in seconds.
    float _mannerLeft = 0;
    /// Where it steps while it makes way, the best first.
    std::array<Vec2, 3> _waysOut{};
    /// For how long it has hardly moved.
    float _heldFor = 0;
    /// For how long it has waited for one who stands where it is going, and where they stand.
    float _keptOffFor = 0;
    Vec2 _keptOffBy{0.f};
    struct Round {
        Vec2 centre{0.f};
        float apart = 0;
        float side = 1;  ///< Right round them, or left.
        int turns = 0;
        float heldFor = 0;
    };
    /// Whom it walks round.
    Round _round;
    /// The corners still to pass of another way that it takes, round those who shut its own; its route
    /// leads to the first.
    std::vector<Vec2> _wayRound;
    /// How far its path leads on from the last of those corners.
    float _beyondWayRound = 0;
    float _sinceLookedRound = 0;
    /// How near it has come, and for how long it has come no nearer.
    float _nearest = 0;
    float _sinceGained = 0;
    float _sinceStraightened = 0;
    /// How far it had walked, and how far it still had to go, now and then of late; the oldest first.
    struct Mark {
        float walked = 0;
        float remaining = 0;
    };
    static constexpr int kMarks = 9;
    std::array<Mark, kMarks> _marks{};
    int _marked = 0;
    float _walked = 0;
    float _sinceMarked = 0;
    /// For how much longer it stands still, having gone to and fro.
    float _standsFor = 0;
};

}  // namespace engine
