/*
 * Passes a component's requests on to the current scene and the scheduler, naming the component as
 * the owner of its routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "engine/time/waits.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
    // Before creation only the flag changes; `Scene::Refresh` reads it once the node is active.
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && _isCreated) Scene::Current().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return SystemOf<Scheduler>().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
    SystemOf<Scheduler>().StopOwnedBy(*this, Scheduler::Kind::Routine);
}

Task Component::CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace engine
