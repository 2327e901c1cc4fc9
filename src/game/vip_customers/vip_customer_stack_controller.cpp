/*
 * Decides whom the customer's hands deal with. Plants come in only from the sort of shelf that the
 * customer is dealing with at present, and go out to any collector but the player. The customer,
 * found among the node's parents, supplies both the stack area and the flag that tells the two
 * sorts apart.
 */
#include "game/vip_customers/vip_customer_stack_controller.h"

#include "game/player/player_stack_controller.h"
#include "game/shelves/shelf_stack_controller.h"
#include "game/vip_customers/vip_customer_interactor.h"
#include "game/vip_customers/vip_customer_npc.h"

namespace Units::VipCustomerNpcs {

REGISTER_TYPE(VipCustomerStackController);

void VipCustomerStackController::HandleStackTransfererInteraction(IStackTransferer& transferer) {
    if (AsWantedShelf(transferer) && CheckHasCapacity()) transferer.StartTransfer(*this);
}

void VipCustomerStackController::HandleStackCollectorInteraction(IStackCollector& collector) {
    if (!dynamic_cast<Players::PlayerStackController*>(&collector)) StartTransfer(collector);
}

void VipCustomerStackController::HandleStackCollectorShaking(IStackCollector& collector) {
    if (ShopSystem::ShelfStackOwner* shelf = AsWantedShelf(collector)) shelf->TriggerModelShake();
}

ShopSystem::ShelfStackOwner* VipCustomerStackController::AsWantedShelf(IStackHolder& holder) const {
    const bool isOrdinary = dynamic_cast<ShopSystem::ShelfStackController*>(&holder) != nullptr;
    // Equal values mean the wrong sort: an ordinary shelf (true) during VIP dealings (true), or
    // some other holder (false) outside them (false).
    if (isOrdinary == _npc->VipCustomerInteractor->InteractingWithVip) return nullptr;
    // In VIP dealings a holder that is no shelf at all gets this far, and the cast turns it into
    // null.
    return dynamic_cast<ShopSystem::ShelfStackOwner*>(&holder);
}

void VipCustomerStackController::OnCreate() {
    _npc = GetNode().GetInParents<VipCustomerNpc>();
    if (!_npc) throw ContentError(GetNode().Path() + " belongs to no VIP customer");
    UseArea(_npc->StackArea());
    // One plant fills the hands, which is how the picking state knows that it is done.
    _stackArea->SetCapacity(1);
}

}  // namespace Units::VipCustomerNpcs
