#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/steering.h"

namespace engine {

class NavAgent;
class NavBox;

/// Keeps the mesh in line with the scene's floors and obstacles, and walks the agents over it.
class NavSystem {
public:
    /// The way that an agent would set out on.
    static NavPath FindPath(Vec3 from, Vec3 to);

    /// The mesh, baked up to the latest change of the scene.
    NavMesh& Mesh();

    void Step(float deltaTime);

private:
    friend class NavAgent;
    friend class NavBox;

    NavMesh _mesh;
    std::vector<NavBox*> _movedBoxes;
    std::vector<NavAgent*> _agents;

    /// The agents whose nodes are active, and each as the others see it during this step.
    std::vector<NavAgent*> _present;
    std::vector<Pedestrian> _crowd;
};

}  // namespace engine
