/*
 * Hands the cashier to its register on purchase, and by the same path on load when it was already
 * bought.
 */
#include "game/checkout/cashier_npc.h"

#include "game/checkout/checkout_register.h"

namespace ShopSystem {

REGISTER_TYPE(CashierNpc);

void CashierNpc::ListFields(Fields& fields) {
    fields("register", _register);
}

void CashierNpc::InitOnLoad(bool isUnlocked) {
    if (isUnlocked) Unlock();
}

void CashierNpc::Unlock() {
    _register->AssignCashier(*this);
}

}  // namespace ShopSystem
