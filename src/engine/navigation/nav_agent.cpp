#include "engine/navigation/nav_agent.h"

#include "engine/assets/fields.h"
#include "engine/navigation/nav_route.h"
#include "engine/navigation/nav_system.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kArrivalTolerance = 0.002f;
constexpr float kStraightenInterval = 0.25f;
constexpr float kTurnSpeed = 720;  // degrees per second

}  // namespace

REGISTER_TYPE(NavAgent);

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::ListFields(Fields& fields) {
    fields("speed", _speed);
    fields("stoppingDistance", _stoppingDistance);
    fields("radius", _radius);
    // The mesh keeps the middle of every agent this far from obstacles, and no further.
    if (_radius <= 0 || _radius > kAgentRadius) throw ContentError("radius: out of range");
    fields("autoRotates", _autoRotates);
    fields("avoidsOthers", _avoidsOthers);
}

void NavAgent::OnCreate() {
    NavSystem& system = SystemOf<NavSystem>();
    _route = std::make_unique<NavRoute>(system._mesh);
    system._agents.push_back(this);
}

void NavAgent::OnDestroy() {
    std::erase(SystemOf<NavSystem>()._agents, this);
}

void NavAgent::SetDestination(Vec3 destination) {
    if (_path != Path::None && destination == _destination) return;
    _destination = destination;
    _path = Path::Pending;
    _tripTime = 0;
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
    const Vec2 from = OnGround(_route->Position());
    Slide(OnGround(offset));
    SystemOf<NavSystem>().HoldBack(*this, from);
}

float NavAgent::RemainingDistance() const {
    return HasPath() ? _route->Remaining() : glm::distance(GetNode().Position(), Destination());
}

void NavAgent::Step(const Pedestrian& self, std::span<const Pedestrian> crowd, float deltaTime) {
    if (!FindFooting()) return;
    if (IsPathPending()) _path = _route->Plan(_destination) ? Path::Found : Path::None;
    if (deltaTime <= 0) return;

    if (HasPath() && _route->Remaining() > _stoppingDistance + kArrivalTolerance)
        Walk(self, _avoidsOthers ? crowd : crowd.first(0), deltaTime);
    else
        _tripTime = 0;
    _velocity = std::exchange(_movedThisFrame, kZero) / deltaTime;
}

void NavAgent::Walk(const Pedestrian& self, std::span<const Pedestrian> crowd, float deltaTime) {
    _tripTime += deltaTime;
    if (_speed <= 0) return;
    _sinceStraightened += deltaTime;
    if (_sinceStraightened >= kStraightenInterval) {
        _sinceStraightened = 0;
        _route->Straighten();
    }

    const Course course{_route->Heading(), _route->ToCorner(), _route->Remaining() - _stoppingDistance,
                        _speed};
    const Vec2 velocity = Steer(self, course, crowd, deltaTime);
    if (_autoRotates) {
        Node& node = GetNode();
        node.SetRotation(
            RotateTowards(node.Rotation(), LookRotation(FromGround(velocity)), kTurnSpeed * deltaTime));
    }
    Slide(velocity * deltaTime);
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

void NavAgent::Slide(Vec2 offset) {
    const Vec3 before = _route->Position();
    _route->Slide(offset);
    _movedThisFrame += _route->Position() - before;
    PlaceNode();
}

void NavAgent::PlaceNode() {
    GetNode().SetPosition(_route->Position());
    _nodePosition = GetNode().Position();
}

void NavAgent::Halt() {
    _path = Path::None;
    _nodePosition.reset();
    _movedThisFrame = _velocity = kZero;
    _tripTime = 0;
}

}  // namespace engine
