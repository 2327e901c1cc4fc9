#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/steering.h"

namespace engine {

class NavAgent;
class NavBox;

/// Keeps the mesh in line with the scene's floors and obstacles, and walks the agents over it.
class NavSystem {
public:
    /// How far one who is moved by hand may press into others, as people touch in a crowd. It lets the player
    /// reach a fixture past those who stand before it, shoulder to shoulder.
    static constexpr float kTouch = 0.1f;

    /// The way that an agent would set out on.
    static NavPath FindPath(Vec3 from, Vec3 to);

    /// The mesh, baked up to the latest change of the scene.
    NavMesh& Mesh();

    void Step(float deltaTime);

    /// Moves every agent that stands in the area, or nearer to it than its radius, to the free floor nearest
    /// to it outside, at once.
    void MakeRoom(const Footprint& area);

private:
    friend class NavAgent;
    friend class NavBox;

    /// Moves the agent back out of everybody whom its last move, from `from`, took it into, as far as the
    /// floor allows.
    void HoldBack(NavAgent& mover, Vec2 from);

    NavMesh _mesh;
    std::vector<NavBox*> _movedBoxes;
    std::vector<NavAgent*> _agents;

    /// The agents whose nodes are active, and each as the others see it during this step.
    std::vector<NavAgent*> _present;
    std::vector<Pedestrian> _crowd;
};

}  // namespace engine
