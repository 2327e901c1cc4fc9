/*
 * Sorts out who has stepped onto a VIP shelf and what that starts. The customer being served
 * exchanges items with the shelf's stack, and the state of the stack sets the direction. The
 * player instead gets a larger floor marker and, if garbage is on offer, a ring that fills before
 * it is handed over; leaving shrinks the marker and cancels a ring still filling. Anyone else is
 * ignored, including a VIP who isn't being served here.
 */
#include "game/vip/vip_shelf_interactable.h"

#include "game/interaction/floor_marker.h"
#include "game/player/player_interactor.h"
#include "game/player/player_stack_controller.h"
#include "game/vip/vip_shelf.h"
#include "game/vip/vip_shelf_stack_controller.h"
#include "game/vip/vip_shelf_trash_ui.h"
#include "game/vip/vip_shelf_visual.h"
#include "game/vip_customers/vip_customer_interactor.h"
#include "game/vip_customers/vip_customer_stack_controller.h"

namespace ShopSystem {
namespace {

using InteractableSystem::IInteractor;
using Units::Players::PlayerInteractor;

/// The hands of the customer whom the shelf is serving, if that is who the interactor belongs to.
Units::VipCustomerNpcs::VipCustomerStackController* ServedHands(IInteractor& interactor,
                                                                const VipShelf& shelf) {
    const auto* vip = interactor.As<Units::VipCustomerNpcs::VipCustomerInteractor>();
    // All three must hold. A VIP who crosses this trigger on the way to another shelf fails the
    // last test and so can't take or leave anything here.
    const bool isServed = vip && vip->InteractingWithVip && vip->DesiredVipShelf() == &shelf;
    return isServed ? &vip->VipCustomerStackController() : nullptr;
}

}  // namespace

REGISTER_TYPE(VipShelfInteractable);

void VipShelfInteractable::ListFields(Fields& fields) {
    fields("vipShelf", vipShelf);
    fields("shelfStackController", shelfStackController);
    fields("spriteTransform", spriteTransform);
}

void VipShelfInteractable::InteractionStart(IInteractor& interactor) {
    VipShelfStackController& stack = *shelfStackController;
    if (auto* hands = ServedHands(interactor, *vipShelf)) {
        // The stack is both a giver and a taker, and the cast picks the overload. With something
        // on the shelf the customer's hands receive from it; with an empty shelf they give to it.
        if (stack.HasStackable())
            hands->OnVipCustomerTriggerEnter(static_cast<IStackTransferer&>(stack));
        else
            hands->OnVipCustomerTriggerEnter(static_cast<IStackCollector&>(stack));
    } else if (auto* player = interactor.As<PlayerInteractor>()) {
        InteractableSystem::GrowFloorMarker(*spriteTransform);
        // Each visit gets a new stop source, because a stop can't be withdrawn once requested. The
        // task is not awaited, so the ring goes on filling after this call returns.
        if (stack.OffersGarbage()) vipShelf->StartCollectGarbage(*player, stack, std::stop_source());
    }
}

void VipShelfInteractable::InteractionEnd(IInteractor& interactor) {
    VipShelfStackController& stack = *shelfStackController;
    if (auto* hands = ServedHands(interactor, *vipShelf)) {
        if (stack.HasStackable())
            hands->OnVipCustomerTriggerExit(static_cast<IStackTransferer&>(stack));
        else
            hands->OnVipCustomerTriggerExit(static_cast<IStackCollector&>(stack));
    } else if (auto* player = interactor.As<PlayerInteractor>()) {
        InteractableSystem::ShrinkFloorMarker(*spriteTransform);
        // A ring that filled up has started a transfer to the player's stack, and this ends it.
        // The call is made even if the ring never got that far.
        player->PlayerStackController().OnPlayerTriggerExit(static_cast<IStackTransferer&>(stack));
        // Stops a ring that is still filling. After one that finished it has no effect, as the
        // flag is already cleared.
        vipShelf->EndCollectGarbage(true);
        // The ring goes a moment before the garbage does, and the player may have left in between.
        VipShelfTrashUi& ring = *vipShelf->ShelfVisual->VipShelfTrashUi;
        // Both tests matter: a cleared shelf must not get its ring back, and a ring still on show
        // needs no second call.
        if (stack.OffersGarbage() && !ring.IsShown()) ring.SetTrashUi(true);
    }
}

}  // namespace ShopSystem
