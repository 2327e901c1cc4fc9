#include "engine/navigation/nav_agent.h"

#include "engine/assets/fields.h"
#include "engine/navigation/nav_route.h"
#include "engine/navigation/nav_system.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kArrivalTolerance = 0.002f;
/// Beyond its stopping distance: one this near comes first, as whoever waits for it to arrive allows it.
constexpr float kNearlyThere = 0.1f;
/// How often the path is pulled tight again as the walker gets on, in seconds.
constexpr float kStraightenInterval = 0.25f;
constexpr float kTurnSpeed = 720;  // degrees per second
/// One who moves less than this share of what it wanted is held, and after a while does something about it.
constexpr float kHeld = 0.3f;
/// Held this long, in seconds, it goes round whoever stands in its way.
constexpr float kHeldFor = 0.25f;
/// Held this long by one who is making way for somebody else, it makes way for them in turn.
constexpr float kPatience = 1;
/// It steps aside this long after the last press, at this share of its speed.
constexpr float kMakingWay = 0.3f;
constexpr float kMakingWaySpeed = 0.6f;
/// Going round takes this long at most, in seconds; then it walks on, and may go round again.
constexpr float kGoingRound = 2.5f;
/// How far out it keeps while it goes round somebody, and how far ahead it looks for floor on a side.
constexpr float kRoundGap = 0.05f;
constexpr float kLookRound = 0.3f;
/// Whoever stands this near where the last one walked round stood is taken for the same.
constexpr float kSameSpot = 0.01f;
/// Another way leads past those in the way to the point of its path this far on, and is looked for once in
/// this many seconds at most. Its corners are passed this near.
constexpr float kWayRoundAhead = 5;
constexpr float kLookRoundAgainAfter = 1;
constexpr float kCornerPassed = 0.15f;
/// A walker that has come no nearer by this much in this many seconds, however it tries, takes another way.
constexpr float kGain = 0.3f;
constexpr float kGetsNowhereFor = 3;
/// How far it has got, noted this often: one who has walked this far since the oldest note and come no
/// nearer by this share of that goes to and fro, and stands still this long before it takes another way.
constexpr float kMarkInterval = 0.25f;
constexpr float kToAndFro = 1.5f;
constexpr float kToAndFroGain = 0.25f;
constexpr float kStandStill = 2;

}  // namespace

REGISTER_TYPE(NavAgent);

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::ListFields(Fields& fields) {
    fields("speed", _speed);
    fields("stoppingDistance", _stoppingDistance);
    fields("radius", _radius);
    // The mesh keeps the middle of every agent this far from obstacles, and no further.
    if (_radius <= 0) throw ContentError("radius: out of range");
    fields("autoRotates", _autoRotates);
    fields("avoidsOthers", _avoidsOthers);
}

void NavAgent::OnCreate() {
    NavSystem& system = SystemOf<NavSystem>();
    _route = std::make_unique<NavRoute>(system._mesh);
    system._agents.push_back(this);
    _serial = system._agentsCreated++;
}

void NavAgent::OnDestroy() {
    std::erase(SystemOf<NavSystem>()._agents, this);
}

void NavAgent::SetDestination(Vec3 destination) {
    if (_path != Path::None && destination == _destination) return;
    _destination = destination;
    _wayRound.clear();
    _path = Path::Pending;
    _tripTime = 0;
    _marked = 0;
    _standsFor = 0;
}

Vec3 NavAgent::Destination() const {
    return _path == Path::None ? GetNode().Position() : _destination;
}

void NavAgent::Warp(Vec3 position) {
    Halt();
    GetNode().SetPosition(position);
}

void NavAgent::Move(Vec3 offset) {
    if (!IsActive()) return;
    SystemOf<NavSystem>().Mesh();
    if (!FindFooting()) return;
    const NavSystem& system = SystemOf<NavSystem>();
    const auto keepOff = [&](Vec2 from, Vec2 move) { return system.KeepOffObstacles(*this, from, move); };
    Slide(_route->SlipRound(OnGround(offset), keepOff), NavSystem::Gait::ByHand);
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return glm::distance(GetNode().Position(), Destination());
    float remaining = _route->Remaining();
    Vec2 from = OnGround(_route->End());
    for (const Vec2 corner : _wayRound) {
        remaining += glm::distance(from, corner);
        from = corner;
    }
    return _wayRound.empty() ? remaining : remaining + _beyondWayRound;
}

void NavAgent::Step(const Pedestrian& self, std::span<const Pedestrian> crowd, float deltaTime) {
    if (!FindFooting()) return;
    if (IsPathPending()) PlanOn();
    if (deltaTime <= 0) return;
    _sinceLookedRound += deltaTime;
    if (HasPath() && !_wayRound.empty() && _route->Remaining() <= kCornerPassed) {
        _wayRound.erase(_wayRound.begin());
        PlanOn();
    }

    if (!HasPath() || (_wayRound.empty() && _route->Remaining() <= _stoppingDistance + kArrivalTolerance)) {
        _tripTime = _heldFor = _sinceGained = _keptOffFor = 0;
        _marked = 0;
        _standsFor = 0;
        Go();
    } else {
        _tripTime += deltaTime;
        const float remaining = RemainingDistance();
        _sinceGained = _tripTime <= deltaTime || remaining < _nearest - kGain ? 0 : _sinceGained + deltaTime;
        if (_sinceGained == 0) _nearest = remaining;
        if (_sinceGained > kGetsNowhereFor && IsOnTheWay() && _manner != Manner::Waiting && _standsFor <= 0) {
            _sinceGained = 0;
            _nearest = remaining;
            TakeAnotherWay();
        }
        // As good as there, it steps away for nobody.
        if (!IsOnTheWay()) Go();
        if (_manner == Manner::MakingWay)
            StepAside(deltaTime);
        else if (_manner == Manner::GoingRound && IsInTheWay(_round.centre))
            GoRound(deltaTime);
        else
            Walk(self, _avoidsOthers ? crowd : crowd.first(0), deltaTime);
        Track(deltaTime);
    }
    _velocity = std::exchange(_movedThisFrame, kZero) / deltaTime;
}

void NavAgent::Walk(const Pedestrian& self, std::span<const Pedestrian> crowd, float deltaTime) {
    // Waiting for one who stands where it is going, it stands still beside them for as long as they stay, and
    // neither presses into them nor edges round them.
    if (_manner == Manner::Waiting && _keptOffFor > 0 &&
        SystemOf<NavSystem>().IsStandingAt(_keptOffBy, *this)) {
        _keptOffFor += deltaTime;
        return;
    }
    // Shut in by those who stand, it stands still too, and now and then looks again for a way round them.
    if (_manner == Manner::Waiting && _mannerLeft > 0) {
        _mannerLeft -= deltaTime;
        if (_mannerLeft <= 0) TakeAnotherWay();
        return;
    }
    Go();
    if (_speed <= 0) return;
    _sinceStraightened += deltaTime;
    if (_sinceStraightened >= kStraightenInterval) {
        _sinceStraightened = 0;
        _route->Straighten();
    }

    // Nobody slows down for a corner of another way.
    const float left = _wayRound.empty() ? _route->Remaining() - _stoppingDistance : RemainingDistance();
    const Course course{_route->Heading(), _route->ToCorner(), left, _speed};
    const Vec2 velocity = Steer(self, course, crowd, deltaTime);
    if (_autoRotates) {
        Node& node = GetNode();
        node.SetRotation(
            RotateTowards(node.Rotation(), LookRotation(FromGround(velocity)), kTurnSpeed * deltaTime));
    }
    const Vec2 from = OnGround(_route->Position());
    const float remaining = _route->Remaining();
    const NavAgent* holder = Slide(velocity * deltaTime, NavSystem::Gait::Walking);
    // Held, it gains little ground, though it may shuffle to and fro.
    const bool isHeld = remaining - _route->Remaining() < kHeld * glm::length(velocity) * deltaTime;
    _heldFor = isHeld ? _heldFor + deltaTime : 0;
    const float keptOffFor = std::exchange(_keptOffFor, 0.f);
    if (!holder || !IsOnTheWay()) return;

    const Vec2 there = OnGround(holder->GetNode().Position());
    const float apart = _radius + holder->Radius();
    // One who cannot make way for it is let go first; anybody else it walks round, unless they stand where
    // it is going (a corner of another way is no such place), so near that it could not stand there beside
    // them: then it waits for them. Of two who wait for each other, the one who does not go first makes way.
    const bool isWhereItGoes =
        _wayRound.empty() && glm::distance(there, OnGround(_route->End())) < apart - NavSystem::kTouch;
    const bool isWaitedFor = holder->_manner == Manner::Waiting && holder->IsOnTheWay() &&
                             !NavSystem::GoesBefore(*this, NavSystem::Gait::Walking, *holder);
    if ((holder->_manner == Manner::MakingWay || isWaitedFor) && _heldFor > kPatience)
        MakeWay(Normalized(from - there), holder->_route->Heading());
    else if (_heldFor > kHeldFor && !isWhereItGoes)
        StartGoingRound(there, apart);
    else if (_heldFor > kHeldFor) {
        _manner = Manner::Waiting;
        _mannerLeft = 0;
        // Kept off, when they stand so near that it cannot stand there beside them.
        if (!holder->IsOnTheWay() &&
            glm::distance(there, OnGround(_route->End())) < apart - NavSystem::kTouch) {
            _keptOffFor = keptOffFor + deltaTime;
            _keptOffBy = there;
        }
    }
}

void NavAgent::MakeWay(Vec2 direction, Vec2 offset) {
    // Off the other's line, to the side it is on (met head on, to the other's left); where that is walled
    // off, to the other side, and else ahead of it.
    const Vec2 along = Normalized(offset);
    float side = glm::dot(direction, RightOf(along));
    if (std::abs(side) < 0.2f) side = -1;
    const Vec2 aside = RightOf(along) * (side > 0 ? 1.f : -1.f);
    _waysOut = {Normalized(aside + along * 0.5f), Normalized(-aside + along * 0.5f), along};
    _manner = Manner::MakingWay;
    _mannerLeft = kMakingWay;
}

void NavAgent::StepAside(float deltaTime) {
    _mannerLeft -= deltaTime;
    // One who stood still when it was pushed aside goes on standing where it has been pushed.
    if (_mannerLeft <= 0 && _standsFor > 0) {
        _manner = Manner::Waiting;
        _mannerLeft = _standsFor;
    } else if (_mannerLeft <= 0)
        Go();
    const Vec2 from = OnGround(_route->Position());
    const float step = _speed * kMakingWaySpeed * deltaTime;
    for (Vec2& way : _waysOut) {
        Slide(way * step, NavSystem::Gait::MakingWay);
        const Vec2 moved = OnGround(_route->Position()) - from;
        if (glm::dot(moved, way) >= kHeld * step) {
            std::swap(way, _waysOut.front());
            return;
        }
        _route->Slide(-moved);
        _movedThisFrame -= FromGround(moved);
        PlaceNode();
    }
}

bool NavAgent::IsOnTheWay() const {
    return IsWalking() && (!_wayRound.empty() || _route->Remaining() > _stoppingDistance + kNearlyThere);
}

bool NavAgent::IsInTheWay(Vec2 centre) const {
    // Whether they stand by the straight way to the next corner.
    const Vec2 here = OnGround(_route->Position());
    const Vec2 heading = _route->Heading();
    const float along = glm::dot(centre - here, heading);
    if (along <= 0) return false;
    const Vec2 nearest = here + heading * std::min(along, _route->ToCorner());
    return glm::distance(centre, nearest) < _round.apart;
}

void NavAgent::StartGoingRound(Vec2 centre, float apart) {
    const Vec2 here = OnGround(_route->Position());
    const Vec2 heading = _route->Heading();
    // On round the same way as last time; or else past them on the side that they are not, unless there is no
    // floor that way.
    float side = glm::dot(centre - here, RightOf(heading)) > 0 ? -1 : 1;
    const Vec2 ahead = here + RightOf(Normalized(centre - here)) * (side * kLookRound);
    const bool isSame = glm::distance(centre, _round.centre) < kSameSpot;
    if (isSame)
        side = _round.side;
    else if (!SystemOf<NavSystem>().Mesh().FreeSpotAt(FromGround(ahead)))
        side = -side;
    _round = {centre, apart, side, isSame ? _round.turns + 1 : 0};
    _manner = Manner::GoingRound;
    _mannerLeft = kGoingRound;
    // Held by them again and again, whichever way round it goes.
    if (_round.turns > 2) TakeAnotherWay();
}

void NavAgent::GoRound(float deltaTime) {
    _mannerLeft -= deltaTime;
    if (_mannerLeft <= 0) Go();
    const Vec2 here = OnGround(_route->Position());
    const Vec2 away = Normalized(here - _round.centre);
    // Along the circle round them, and back out to it from where the floor pushed it.
    const float gap = glm::distance(here, _round.centre) - _round.apart;
    const Vec2 velocity = RightOf(-away) * (_round.side * _speed) +
                          away * std::clamp(kRoundGap - gap, 0.f, kRoundGap) / deltaTime;
    Slide(velocity * deltaTime, NavSystem::Gait::MakingWay);

    // Held on that side, it tries the other, and then gives up.
    const bool isHeld = glm::distance(OnGround(_route->Position()), here) < kHeld * _speed * deltaTime;
    _round.heldFor = isHeld ? _round.heldFor + deltaTime : 0;
    if (_round.heldFor > kHeldFor) {
        _round.side = -_round.side;
        _round.heldFor = 0;
        if (++_round.turns > 1) TakeAnotherWay();
    }
}

void NavAgent::TakeAnotherWay() {
    Go();
    if (_sinceLookedRound < kLookRoundAgainAfter) return;
    _sinceLookedRound = 0;
    const std::vector<Vec2> way = SystemOf<NavSystem>().FindWayRound(
        *this, NavSystem::FindPath(GetNode().Position(), _destination), kWayRoundAhead);
    // Shut in by those who wait, the first of them walks on, and the rest make way for it.
    if (way.empty() && SystemOf<NavSystem>().GoesBeforeThoseWhoWait(*this, kWayRoundAhead)) return;
    if (way.empty()) {
        _manner = Manner::Waiting;
        _mannerLeft = kLookRoundAgainAfter;
        return;
    }
    // It leads past them and on to the path: whatever way it took before is walked or left behind.
    _wayRound = way;
    _beyondWayRound = NavSystem::FindPath(FromGround(way.back()), _destination).Length();
    _marked = 0;
    PlanOn();
}

void NavAgent::Track(float deltaTime) {
    _standsFor -= deltaTime;
    _walked += glm::length(OnGround(_movedThisFrame));
    _sinceMarked += deltaTime;
    if (_marked > 0 && _sinceMarked < kMarkInterval) return;
    _sinceMarked = 0;
    std::shift_left(_marks.begin(), _marks.end(), _marked == kMarks ? 1 : 0);
    _marked = std::min(_marked + 1, kMarks);
    _marks[_marked - 1] = {_walked, RemainingDistance()};
    if (_marked < kMarks || !IsOnTheWay()) return;

    // However far it has walked of late, it has got no nearer.
    const float walked = _walked - _marks.front().walked;
    const float gained = _marks.front().remaining - _marks.back().remaining;
    if (walked < kToAndFro || gained > kToAndFroGain * walked) return;
    _marked = 0;
    _keptOffFor = 0;
    _wayRound.clear();
    PlanOn();
    _manner = Manner::Waiting;
    _mannerLeft = _standsFor = kStandStill;
}

void NavAgent::PlanOn() {
    // A corner that cannot be reached is passed over.
    while (!_wayRound.empty() && !_route->Plan(NextGoal())) _wayRound.erase(_wayRound.begin());
    _path = !_wayRound.empty() || _route->Plan(_destination) ? Path::Found : Path::None;
}

Vec3 NavAgent::NextGoal() const {
    return _wayRound.empty() ? _destination : Vec3(_wayRound.front().x, _destination.y, _wayRound.front().y);
}

/// Catches up with a changed mesh and with a node that something else has moved.
bool NavAgent::FindFooting() {
    const Vec3 position = GetNode().Position();
    if (_route->IsPlaced() && position == _nodePosition) return true;
    if (HasPath()) _path = Path::Pending;
    if (!_route->Place(position)) return false;
    PlaceNode();
    return true;
}

const NavAgent* NavAgent::Slide(Vec2 offset, NavSystem::Gait gait) {
    NavSystem& system = SystemOf<NavSystem>();
    const Vec2 from = OnGround(_route->Position());
    const auto moveTo = [this](Vec2 point) { _route->Slide(point - OnGround(_route->Position())); };
    // Walls first, as they turn the move, and then people.
    _route->Slide(offset);
    const NavSystem::Hold hold = system.Press(*this, gait, from, OnGround(_route->Position()) - from);
    if (hold.by) {
        moveTo(from);
        _route->Slide(hold.offset);
        if (system.Intrudes(*this, from, OnGround(_route->Position()))) moveTo(from);
    }
    // Then fixtures, by its figure; the walls may turn what is left of the move into one again.
    for (int round = 0; round < 2; ++round) {
        const Vec2 moved = OnGround(_route->Position()) - from;
        const Vec2 kept = system.KeepOffObstacles(*this, from, moved);
        if (kept == moved) break;
        moveTo(from);
        if (round == 0) _route->Slide(kept);
    }
    // Where the fixtures turn what is left of it into somebody, it stays, held by them as if it had gone
    // that way.
    const NavAgent* holder = hold.by;
    if (const Vec2 kept = OnGround(_route->Position()) - from; system.Intrudes(*this, from, from + kept)) {
        moveTo(from);
        if (!holder) holder = system.Press(*this, gait, from, kept).by;
    }
    _movedThisFrame += FromGround(OnGround(_route->Position()) - from);
    PlaceNode();
    return holder;
}

void NavAgent::PlaceNode() {
    GetNode().SetPosition(_route->Position());
    _nodePosition = GetNode().Position();
}

void NavAgent::Halt() {
    _path = Path::None;
    _wayRound.clear();
    _nodePosition.reset();
    _movedThisFrame = _velocity = kZero;
    _tripTime = _keptOffFor = 0;
    _marked = 0;
    _standsFor = 0;
}

}  // namespace engine
