/*
 * Reveals areas for sale and ends once the required ones are unlocked. The same check runs at the
 * start and after each announced unlock, and it looks at all of them afresh instead of counting
 * events.
 */
#include "game/objectives/unlock_objective.h"

#include "game/events/game_events.h"
#include "game/unlocking/purchasable_world_object.h"

namespace ObjectiveSystem {

using UnlockableSystem::PurchasableWorldObject;

REGISTER_TYPE(UnlockObjective);

void UnlockObjective::StartObjective() {
    ShowObjective::StartObjective();
    RevealAreas();
    // Subscribed before the check below, since that check may end the step at once, and its end
    // must find this listener to remove it.
    GameEvents::OnAnythingUnlocked.Add(this, &ChainLink::ProgressObjective);
    // The game may have been closed between the purchase and its unlock, which is then never announced.
    if (!unlockables.empty()) ProgressObjective();
}

void UnlockObjective::ProgressObjective() {
    // An empty list counts as all unlocked, so a step without required areas ends at the next
    // unlock of anything.
    if (std::ranges::all_of(unlockables, &PurchasableWorldObject::IsUnlocked)) EndObjective();
}

void UnlockObjective::EndObjective() {
    GameEvents::OnAnythingUnlocked.RemoveAll(this);
    ShowObjective::EndObjective();
}

void UnlockObjective::ListFields(Fields& fields) {
    ShowObjective::ListFields(fields);
    fields("unlockables", unlockables);
    fields("nonLinearUnlockables", nonLinearUnlockables);
}

void UnlockObjective::RevealAreas() {
    for (PurchasableWorldObject* area : unlockables) area->SetUnlockable();
    for (PurchasableWorldObject* area : nonLinearUnlockables) area->SetUnlockable();
}

}  // namespace ObjectiveSystem
