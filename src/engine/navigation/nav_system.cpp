#include "engine/navigation/nav_system.h"

#include "engine/core/services.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_box.h"
#include "engine/scene/node.h"

namespace engine {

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
        _crowd.push_back({OnGround(agent->GetNode().Position()), OnGround(agent->Velocity())});
    }
    for (std::size_t i = 0; i < _present.size(); ++i)
        if (_present[i]->IsActive()) _present[i]->Step(_crowd[i], _crowd, deltaTime);
}

}  // namespace engine
