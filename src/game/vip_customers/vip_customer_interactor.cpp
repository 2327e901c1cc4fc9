/*
 * Looks up the desired shelves on the customer at each call, so the interactor keeps no copy that
 * could go stale when the customer changes its target.
 */
#include "game/vip_customers/vip_customer_interactor.h"

#include "game/vip_customers/vip_customer_npc.h"
#include "game/vip_customers/vip_customer_stack_controller.h"

namespace Units::VipCustomerNpcs {

REGISTER_TYPE(VipCustomerInteractor);

void VipCustomerInteractor::ListFields(Fields& fields) {
    fields("npc", npc);
    fields("vipCustomerStackController", vipCustomerStackController);
}

// Null until a shelf has been found, and again once picking has ended.
ShopSystem::Shelf* VipCustomerInteractor::DesiredShelf() const {
    return npc->TargetShelf();
}

ShopSystem::VipShelf* VipCustomerInteractor::DesiredVipShelf() const {
    return npc->BeingUsedVipShelf;
}

}  // namespace Units::VipCustomerNpcs
