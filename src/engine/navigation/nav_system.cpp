#include "engine/navigation/nav_system.h"

#include "engine/core/services.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_box.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

Vec2 Where(const NavAgent& agent) {
    return OnGround(agent.GetNode().Position());
}

}  // namespace

NavPath NavSystem::FindPath(Vec3 from, Vec3 to) {
    return SystemOf<NavSystem>().Mesh().FindPath(from, to);
}

NavMesh& NavSystem::Mesh() {
    for (NavBox* box : _movedBoxes) box->Imprint(_mesh, box->WorldFootprint());
    _movedBoxes.clear();
    _mesh.Bake();
    return _mesh;
}

void NavSystem::Step(float deltaTime) {
    Mesh();

    _present.clear();
    _crowd.clear();
    for (NavAgent* agent : _agents) {
        if (!agent->GetNode().IsActive()) continue;
        _present.push_back(agent);
        _crowd.push_back({Where(*agent), OnGround(agent->Velocity()), agent->Radius()});
    }
    for (std::size_t i = 0; i < _present.size(); ++i)
        if (_present[i]->IsActive()) _present[i]->Step(_crowd[i], _crowd, deltaTime);
}

void NavSystem::MakeRoom(const Footprint& area) {
    const auto isInTheWay = [&](const NavAgent* agent) {
        return agent->GetNode().IsActive() && area.DistanceTo(Where(*agent)) < agent->Radius();
    };
    // Nobody stands about while the scene loads, and every bake on the way would be wasted.
    if (std::ranges::none_of(_agents, isInTheWay)) return;
    Mesh();
    for (NavAgent* agent : _agents) {
        if (!isInTheWay(agent)) continue;
        Node& node = agent->GetNode();
        if (const std::optional<NavSpot> spot =
                _mesh.FindFreeSpotOutside(area, node.Position(), agent->Radius()))
            node.SetPosition({spot->position.x, node.Position().y, spot->position.z});
    }
}

void NavSystem::HoldBack(NavAgent& mover, Vec2 from) {
    for (NavAgent* other : _agents) {
        if (other == &mover || !other->GetNode().IsActive()) continue;
        const float apart = mover.Radius() + other->Radius() - kTouch;
        const Vec2 offset = Where(mover) - Where(*other);
        const float distance = glm::length(offset);
        // Only as far as the move took it in, so that one who is walked into is not thrown out.
        const float deepened =
            std::max(0.f, apart - distance) - std::max(0.f, apart - glm::distance(from, Where(*other)));
        if (deepened > 0 && distance > 1e-4f) mover.Slide(offset / distance * deepened);
    }
}

}  // namespace engine
