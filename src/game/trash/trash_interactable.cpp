/*
 * Connects the player to the bin's shelf controller on entry and disconnects them on exit, with
 * the lid opening and closing alongside. Interactors other than the player are ignored both times,
 * so they don't move the lid either.
 */
#include "game/trash/trash_interactable.h"

#include "game/player/player_interactor.h"
#include "game/player/player_stack_controller.h"
#include "game/shelves/shelf_stack_controller.h"
#include "game/trash/trash_bin.h"

namespace ShopSystem {

using InteractableSystem::IInteractor;
using Units::Players::PlayerInteractor;

REGISTER_TYPE(TrashInteractable);

void TrashInteractable::InteractionStart(IInteractor& interactor) {
    auto* player = interactor.As<PlayerInteractor>();
    if (!player) return;
    // Passed as an IStackCollector, so the player's controller meets the bin as something that
    // takes items.
    IStackCollector& sink = *shelfStackController;
    player->PlayerStackController().OnPlayerTriggerEnter(sink);
    trashBin->TriggerModelCoverAnim(true);
}

void TrashInteractable::InteractionEnd(IInteractor& interactor) {
    auto* player = interactor.As<PlayerInteractor>();
    if (!player) return;
    IStackCollector& sink = *shelfStackController;
    player->PlayerStackController().OnPlayerTriggerExit(sink);
    trashBin->TriggerModelCoverAnim(false);
}

void TrashInteractable::ListFields(Fields& fields) {
    fields("shelfStackController", shelfStackController);
    fields("trashBin", trashBin);
}

}  // namespace ShopSystem
