#pragma once

#include "engine/physics/trigger_grid.h"
#include "engine/scene/component.h"

namespace engine {

/// A volume that reports overlaps. Two volumes meet when at least one is a sensor: characters carry sensors,
/// fixtures plain volumes. Every component of both nodes, enabled or not, hears `OnTriggerEnter` at the next
/// fixed step and later one `OnTriggerExit`. When a volume stops being active, the exits come inside that
/// call.
class Trigger : public Component {
public:
    /// Its own node will not hear the end of the overlaps that it has now.
    void WaiveExits();

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    /// The middle of the volume in world space.
    Vec3 Center() const;

private:
    friend class Physics;

    /// One side of an overlap. Handlers may end the overlap while it is being reported, so it counts how many
    /// of the node's components have heard what.
    struct Contact {
        Trigger* other = nullptr;
        std::size_t heardEnter = 0;
        std::size_t heardExit = 0;
    };

    virtual Shape WorldShape() const = 0;

    Contact* ContactWith(const Trigger& other);
    void Meet(Trigger& other);
    void Part(Trigger& other);
    void ReportEnter(Trigger& other);
    void ReportExit(Trigger& other);

    Vec3 _center = kZero;
    bool _isSensor = false;
    std::vector<Contact> _contacts;

    // What `Physics` knows of it.
    Shape _shape;
    ShapeBounds _bounds;
    TriggerGrid::Cells _cells;
    std::uint64_t _order = 0;
    bool _isPlaced = false;
    bool _hasMoved = false;
};

/// A box that turns and scales with its node.
class BoxTrigger final : public Trigger {
public:
    void ListFields(Fields& fields) override;

private:
    Shape WorldShape() const override;

    Vec3 _size = kOne;
};

/// A sphere that follows the largest scale of its node.
class SphereTrigger final : public Trigger {
public:
    void ListFields(Fields& fields) override;

private:
    Shape WorldShape() const override;

    float _radius = 0.5f;
};

/// A capsule along its node's up axis. The height includes both caps.
class CapsuleTrigger final : public Trigger {
public:
    void ListFields(Fields& fields) override;

private:
    Shape WorldShape() const override;

    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace engine
