/*
 * Turns the movement of triggers into enter and exit reports. Triggers queue themselves through
 * Add and NoteMove; a step places the queued ones, tests them against their contacts and grid
 * neighbours, and only then reports the differences through Meet and Part. By that time `_moved`
 * is empty, so whatever a handler moves waits for the next step. Ray casts use none of this state
 * and take the shapes afresh from the scene.
 */
#include "engine/physics/physics.h"

#include <tuple>

#include "engine/physics/trigger.h"
#include "engine/scene/scene.h"

namespace engine {

std::optional<RayHit> Physics::CastRay(const Ray& ray) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::optional<RayHit> nearest;
    for (Trigger* trigger : Scene::Current().FindAll<Trigger>()) {
        if (!trigger->IsActive()) continue;
        const std::optional<float> distance = RayDistance(trigger->WorldShape(), unit);
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = {trigger, unit.At(*distance), *distance};
    }
    return nearest;
}

void Physics::Step() {
    // Two passes, since testing while placing would compare a new shape with the outdated one of a
    // neighbour further on in the queue.
    for (Trigger* trigger : _moved) Place(*trigger);
    for (Trigger* trigger : _moved) FindChanges(*trigger);
    _moved.clear();
    ReportChanges();
}

void Physics::Add(Trigger& trigger) {
    trigger._order = _nextOrder++;
    NoteMove(trigger);
}

void Physics::Remove(Trigger& trigger) {
    if (std::exchange(trigger._hasMoved, false)) std::erase(_moved, &trigger);
    // Empty cells take the trigger out of the grid. Its contacts are left alone here; the trigger
    // parts from them itself afterwards.
    _grid.Move(trigger, std::exchange(trigger._cells, {}), {});
    trigger._isPlaced = false;
}

void Physics::NoteMove(Trigger& trigger) {
    if (!std::exchange(trigger._hasMoved, true)) _moved.push_back(&trigger);
}

void Physics::Place(Trigger& trigger) {
    trigger._shape = trigger.WorldShape();
    trigger._bounds = BoundsOf(trigger._shape);
    const TriggerGrid::Cells cells = TriggerGrid::CellsUnder(trigger._bounds);
    _grid.Move(trigger, std::exchange(trigger._cells, cells), cells);
    trigger._isPlaced = true;
    trigger._hasMoved = false;
}

void Physics::FindChanges(Trigger& trigger) {
    // Always tested in one order, so that rounding cannot give the two sides different answers.
    const auto check = [&](Trigger& other, bool isInContact) {
        Trigger* earlier = &trigger;
        Trigger* later = &other;
        if (earlier->_order > later->_order) std::swap(earlier, later);
        if (Overlap(earlier->_shape, later->_shape) != isInContact)
            _changes.push_back({!isInContact, earlier, later});
    };

    // Old contacts are tested without the grid, because volumes that have moved apart may no
    // longer share a cell.
    for (const Trigger::Contact& contact : trigger._contacts) check(*contact.other, true);

    _nearby.clear();
    _grid.Collect(trigger._cells, _nearby);
    for (Trigger* other : _nearby)
        if ((trigger._isSensor || other->_isSensor) && trigger._bounds.Overlaps(other->_bounds) &&
            &other->GetNode() != &trigger.GetNode() && !trigger.ContactWith(*other))
            check(*other, false);
}

void Physics::ReportChanges() {
    std::ranges::sort(_changes, {}, [](const Change& change) {
        return std::tuple(change.isEnter, change.earlier->_order, change.later->_order);
    });
    // A pair turns up once per shared cell, and from both sides if both moved: two moved volumes
    // sharing two cells give four equal enters. Sorting has put them side by side, so one remains.
    _changes.erase(std::unique(_changes.begin(), _changes.end()), _changes.end());

    for (const auto& [isEnter, earlier, later] : _changes) {
        // A handler may have switched one of them off, or off and on again.
        if (!earlier->_isPlaced || !later->_isPlaced) continue;
        isEnter ? earlier->Meet(*later) : earlier->Part(*later);
    }
    _changes.clear();
}

}  // namespace engine
