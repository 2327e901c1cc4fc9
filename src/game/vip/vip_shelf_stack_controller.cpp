/*
 * Narrows the general shelf's stack handling by testing the front item for garbage, letting go of
 * collectors when empty, and barring the player again after a completed transfer.
 */
#include "game/vip/vip_shelf_stack_controller.h"

#include "game/products/garbage.h"

namespace ShopSystem {

REGISTER_TYPE(VipShelfStackController);

bool VipShelfStackController::OffersGarbage() const {
    // The emptiness test comes first, because front() on an empty stack is undefined.
    return HasStackable() && dynamic_cast<const Garbage*>(_stackArea->Stackables().front());
}

bool VipShelfStackController::IsRunOver(const IStackCollector& collector) const {
    return !HasStackable() || ShelfStackOwner::IsRunOver(collector);
}

void VipShelfStackController::OnTransferComplete() {
    ShelfStackOwner::OnTransferComplete();
    canTransferToPlayer = false;
}

}  // namespace ShopSystem
