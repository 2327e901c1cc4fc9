/*
 * Turns the player's steps into and out of a price marker into calls on the area that it sells.
 * Entering makes this marker the player's current interactable before the area hears of it;
 * leaving announces the exit, gives up that place and then tells the area. `InitPurchasable` must
 * have run by then, as both paths use the area directly.
 */
#include "game/unlocking/world_unlockable_interactable.h"

#include "game/events/game_events.h"
#include "game/player/player_interactor.h"
#include "game/unlocking/purchasable_visual_handler.h"
#include "game/unlocking/purchasable_world_object.h"

namespace ShopSystem {

using InteractableSystem::IInteractor;
using Units::Players::PlayerInteractor;

REGISTER_TYPE(WorldUnlockableInteractable);

void WorldUnlockableInteractable::InteractionStart(IInteractor& interactor) {
    auto* player = interactor.As<PlayerInteractor>();
    if (!player) return;
    player->CurrentInteractable = this;
    AttachedPurchasableWorldObject->TriggerEnter();
}

void WorldUnlockableInteractable::InteractionEnd(IInteractor& interactor) {
    auto* player = interactor.As<PlayerInteractor>();
    if (!player) return;
    GameEvents::OnPlayerExitFromInteractable(AttachedPurchasableWorldObject);
    // Where two markers overlap, the player may enter the second before leaving the first.
    // Clearing without this test would then wipe out the second.
    if (player->CurrentInteractable == this) player->CurrentInteractable = nullptr;
    AttachedPurchasableWorldObject->TriggerExit();
}

void WorldUnlockableInteractable::ListFields(Fields& fields) {
    fields("VisualHandler", VisualHandler);
}

}  // namespace ShopSystem
