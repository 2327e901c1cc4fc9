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

    Footprint WorldFootprint() const { return WorldFootprint(_center, _size); }

protected:
    explicit NavBox(NavMesh::Layer layer) : _layer(layer) {}

    /// Of a box in the node's frame.
    Footprint WorldFootprint(Vec3 center, Vec3 size) const;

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

/// A wall, a fixture or a closed lot. Whoever stands on it when it appears is moved out at once to the
/// nearest free floor, and so is whoever stands where the fixture is used (where one is served, say), when a
/// box of its own is given for that.
class NavObstacle final : public NavBox {
public:
    NavObstacle() : NavBox(NavMesh::Layer::Obstacle) {}

    void ListFields(Fields& fields) override;
    void OnEnable() override;

private:
    Vec3 _clearedCenter = kZero;
    std::optional<Vec3> _clearedSize;
};

}  // namespace engine
