/*
 * Connects a checkout to the controller that picks among open ones, and passes queue work to the
 * waiting line along with its own node. Until `Unlock` has run, the controller does not know it.
 */
#include "game/checkout/checkout.h"

#include "game/checkout/checkout_controller.h"
#include "game/checkout/checkout_register.h"
#include "game/customers/customer_npc.h"

namespace ShopSystem {

// Its member of the same name hides the `Register` that the macro would call.
[[maybe_unused]] static const bool kIsRegistered = Component::Register<Checkout>("Checkout");
REGISTER_TYPE(CheckoutPlayerTrigger);

void Checkout::ListFields(Fields& fields) {
    fields.Inject(_checkoutController);
    fields("Register", Register);
    _queue.ListFields(fields);
}

void Checkout::InitOnLoad(bool isUnlocked) {
    if (isUnlocked) Unlock();
}

void Checkout::Unlock() {
    // Each call adds an entry to the controller's list, so one call per checkout is expected.
    _checkoutController->OnCheckoutUnlocked(*this);
}

void Checkout::AssignCustomer(CustomerNpc& npc) {
    // The customer joins first, so that listeners to the event find it in the queue.
    _queue.Join(npc, GetNode());
    OnCustomerAssigned(npc);
}

void Checkout::UpdateQueue() {
    _queue.Advance(GetNode());
}

}  // namespace ShopSystem
