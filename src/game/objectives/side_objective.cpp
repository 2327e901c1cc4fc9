/*
 * Runs the garbage chain: a step that ends reports to the controller, which moves the chain on. A
 * stored flag tells later runs that the chain has begun, and the first frame resumes it only when
 * that flag is set.
 */
#include "game/objectives/side_objective.h"

#include "engine/storage/preferences.h"

namespace ObjectiveSystem {
namespace {

constexpr std::string_view kStartedKey = "SideObjectiveStarted";

}  // namespace

REGISTER_TYPE(SideShowObjective);
REGISTER_TYPE(ThrowGarbageObjectiveController);

void SideObjective::EndObjective() {
    _throwGarbageObjectiveController->CompleteObjective(*this, false);
}

void SideObjective::ListFields(Fields& fields) {
    ChainLink::ListFields(fields);
    fields.Inject(_throwGarbageObjectiveController);
}

bool ThrowGarbageObjectiveController::SideObjectiveStarted() const {
    return Service<Preferences>().GetInt(kStartedKey) != 0;
}

void ThrowGarbageObjectiveController::SetSideObjectiveStarted(bool hasStarted) {
    Service<Preferences>().SetInt(kStartedKey, hasStarted ? 1 : 0);
}

// The step passed in is not looked at: whichever one reports, the chain moves on by its own index.
// Once everything is done, a further report changes nothing.
void ThrowGarbageObjectiveController::CompleteObjective(const SideObjective&, bool /*saveProgress*/) {
    if (!AllObjectivesDone()) Advance();
}

void ThrowGarbageObjectiveController::OnFirstFrame() {
    // Asked before the wait: a chain that begins during it must not be started a second time.
    if (SideObjectiveStarted()) StartRoutine(StartChain());
}

Routine ThrowGarbageObjectiveController::StartChain() {
    co_await Seconds(kStartDelay);
    Resume();
}

}  // namespace ObjectiveSystem
