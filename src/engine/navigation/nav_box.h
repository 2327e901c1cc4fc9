#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// A box whose outline on the ground shapes the navigation mesh while it is active. It follows its node's
/// position and yaw but not its scale, so a fixture that pops into view takes its whole place at once.
class NavBox : public Component {
public:
    void ListFields(Fields& fields) override;
    void OnEnable() override { OnMoved(); }
    void OnDisable() override;
    void OnMoved() override;

    Footprint WorldFootprint() const;

protected:
    explicit NavBox(NavMesh::Layer layer) : _layer(layer) {}

private:
    friend class NavSystem;

    /// Replaces what it has put into the mesh.
    void Imprint(NavMesh& mesh, const std::optional<Footprint>& footprint);

    NavMesh::Layer _layer;
    Vec3 _center = kZero;
    Vec3 _size = kOne;
    /// Round things take the ellipse inside the box.
    bool _isRound = false;
    std::optional<Footprint> _imprint;
};

/// Ground to walk on. Floors that touch or overlap are one floor.
class NavFloor final : public NavBox {
public:
    NavFloor() : NavBox(NavMesh::Layer::Floor) {}
};

/// A wall, a fixture or a closed lot.
class NavObstacle final : public NavBox {
public:
    NavObstacle() : NavBox(NavMesh::Layer::Obstacle) {}
};

}  // namespace engine
