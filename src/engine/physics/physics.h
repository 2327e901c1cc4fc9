#pragma once

#include "engine/physics/trigger_grid.h"

namespace engine {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

struct RayHit {
    Trigger* trigger = nullptr;
    Vec3 point = kZero;
    float distance = 0;
};

/// Finds the overlaps between trigger volumes. Only those that have moved are looked at.
class Physics {
public:
    /// The nearest active volume that the ray enters.
    static std::optional<RayHit> CastRay(const Ray& ray);

    /// Reports what has changed since the last step: exits first, then enters, each in the order in which the
    /// volumes were switched on.
    void Step();

private:
    friend class Trigger;

    struct Change {
        bool isEnter = false;
        Trigger* earlier = nullptr;
        Trigger* later = nullptr;

        bool operator==(const Change&) const = default;
    };

    void Add(Trigger& trigger);
    void Remove(Trigger& trigger);
    void NoteMove(Trigger& trigger);

    void Place(Trigger& trigger);
    void FindChanges(Trigger& trigger);
    void ReportChanges();

    TriggerGrid _grid;
    std::vector<Trigger*> _moved;
    std::vector<Trigger*> _nearby;
    std::vector<Change> _changes;
    std::uint64_t _nextOrder = 0;
};

}  // namespace engine
