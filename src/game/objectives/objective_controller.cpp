#include "game/objectives/objective_controller.h"

#include "game/unlocking/purchasable_world_object.h"

namespace ObjectiveSystem {

using UnlockableSystem::PurchasableWorldObject;

REGISTER_TYPE(ObjectiveController);

void ObjectiveController::CompleteObjective(const Objective& objective, bool /*saveProgress*/) {
    if (AllObjectivesDone()) return;
    SetObjectiveDone(objective);
    Advance();
}

void ObjectiveController::CompleteAllObjectives() {
    if (_objectives.empty()) return;
    // Each end starts the next objective, so every one gets to clear away what its start has set up.
    if (!AllObjectivesDone() && !Running()) StartAt(ObjectiveIndex());
    while (!AllObjectivesDone()) Running()->EndObjective();

    for (PurchasableWorldObject* area : Scene::Current().FindAll<PurchasableWorldObject>())
        if (!area->IsUnlocked() && area->IsSet()) area->Unlock();
    _objectives.back()->EndObjective();
}

void ObjectiveController::SetObjectiveDone(const Objective& objective) {
    Service<Preferences>().SetInt(objective.Id(), 1);
}

bool ObjectiveController::IsObjectiveDone(const Objective& objective) const {
    return Service<Preferences>().GetInt(objective.Id()) > 0;
}

void ObjectiveController::ListFields(Fields& fields) {
    fields("_objectives", _objectives);
    fields("finalPurchasables", finalPurchasables);
}

void ObjectiveController::OnChainFinished() {
    for (PurchasableWorldObject* area : finalPurchasables) area->SetUnlockable();
}

Routine ObjectiveController::StartChain() {
    co_await Seconds(kStartDelay);
    RestoreFinishedObjectives();
    Resume();
}

// What is on sale is not saved, so every run has to reveal it anew.
void ObjectiveController::RestoreFinishedObjectives() {
    const bool isFinished = AllObjectivesDone();
    for (int index = 0; index < Length(); ++index)
        if (isFinished || index < ObjectiveIndex() || IsObjectiveDone(*_objectives[index]))
            _objectives[index]->RestoreFinished();
    if (isFinished) OnChainFinished();
}

}  // namespace ObjectiveSystem
