/*
 * Runs the two garbage steps of the side objectives: picking garbage up and putting it down. The
 * first waits for the garbage event while the chain is neither started nor done, then checks the
 * player's stack after each completed transfer. The second waits for a delivery signal from the
 * shelf's stack controller. Both subscribe on start and unsubscribe before handing over to the
 * base class.
 */
#include "game/objectives/garbage_objectives.h"

#include "game/events/game_events.h"
#include "game/player/player_stack_controller.h"
#include "game/products/garbage.h"
#include "game/shelves/shelf_stack_controller.h"
#include "game/stacks/stack_area.h"
#include "game/vip/vip_shelf.h"
#include "game/vip/vip_shelf_stack_controller.h"

namespace ObjectiveSystem {

REGISTER_TYPE(PickUpGarbageObjective);
REGISTER_TYPE(PutDownGarbageObjective);

void PickUpGarbageObjective::StartObjective() {
    // Once the chain is marked as started, enabling this component again no longer subscribes it
    // to the garbage event.
    _throwGarbageObjectiveController->SetSideObjectiveStarted(true);
    // Garbage is not saved, and the first may have been left on another shelf.
    if (!vipShelf->HasGarbage()) vipShelf->GenerateGarbage(*vipShelfStackController);
    SideShowObjective::StartObjective();
    _playerStackController->OnStackCollectionTransferCompletedEvent.Add(this, &ChainLink::ProgressObjective);
}

void PickUpGarbageObjective::ProgressObjective() {
    const auto isGarbage = [](ShopSystem::IStackable* item) {
        return dynamic_cast<ShopSystem::Garbage*>(item) != nullptr;
    };
    // The transfer event does not say what was moved, so the whole stack is searched. A transfer
    // that leaves no garbage in the player's hands keeps the objective running.
    if (std::ranges::any_of(_playerStackController->StackArea().Stackables(), isGarbage)) EndObjective();
}

void PickUpGarbageObjective::EndObjective() {
    _playerStackController->OnStackCollectionTransferCompletedEvent.RemoveAll(this);
    SideShowObjective::EndObjective();
}

void PickUpGarbageObjective::ListFields(Fields& fields) {
    SideShowObjective::ListFields(fields);
    fields.Inject(_playerStackController);
    fields("vipShelf", vipShelf);
    fields("vipShelfStackController", vipShelfStackController);
}

void PickUpGarbageObjective::OnEnable() {
    const ThrowGarbageObjectiveController& chain = *_throwGarbageObjectiveController;
    // A chain that has started or finished must not be started again by new garbage.
    if (!chain.SideObjectiveStarted() && !chain.AllObjectivesDone())
        GameEvents::OnGarbageGenerated.Add(this, &PickUpGarbageObjective::OnGarbageGenerated);
}

void PickUpGarbageObjective::OnDisable() {
    GameEvents::OnGarbageGenerated.RemoveAll(this);
}

void PickUpGarbageObjective::OnGarbageGenerated() {
    // Unsubscribing first means that later garbage cannot start this objective a second time.
    GameEvents::OnGarbageGenerated.RemoveAll(this);
    StartObjective();
}

void PutDownGarbageObjective::StartObjective() {
    SideShowObjective::StartObjective();
    // Progress here is the end itself: the first delivery finishes the objective without a further
    // check.
    _shelfStackController->GarbageDelivered.Add(this, &ChainLink::ProgressObjective);
}

void PutDownGarbageObjective::EndObjective() {
    _shelfStackController->GarbageDelivered.RemoveAll(this);
    SideShowObjective::EndObjective();
}

void PutDownGarbageObjective::ListFields(Fields& fields) {
    SideShowObjective::ListFields(fields);
    fields("_shelfStackController", _shelfStackController);
}

}  // namespace ObjectiveSystem
