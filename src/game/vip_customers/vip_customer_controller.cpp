/*
 * Takes VIP customers from a pool and puts them back, counting an arrival for each one let in and
 * a departure for each one returned.
 */
#include "game/vip_customers/vip_customer_controller.h"

#include "game/vip_customers/vip_customer_npc.h"
#include "game/vip_customers/vip_customer_state_manager.h"
#include "game/walking/wardrobe.h"

namespace Units::VipCustomerNpcs {

REGISTER_TYPE(VipCustomerController);

void VipCustomerController::ListFields(Fields& fields) {
    ShopperSpawner::ListFields(fields);
    fields.Inject(_npcFactory);
    fields("_generateDelay", _generateDelay);
}

VipCustomerNpc& VipCustomerController::EnableCustomerNpc() {
    CountArrival();
    VipCustomerNpc& customer = _npcFactory->GetProduct(0);
    LetIn(customer);
    customer.Initialize();
    // Started last, so that the first state finds a customer already let in and with its old VIP
    // shelf forgotten.
    customer.StateManager->ManuallyStartStateMachine();
    return customer;
}

void VipCustomerController::DisableNpc(VipCustomerNpc& npc) {
    Wardrobe::Undress(npc);
    _npcFactory->AddToPool(npc);
    CountDeparture();
}

}  // namespace Units::VipCustomerNpcs
