/*
 * Picks the checkout for a new customer from those that have been unlocked.
 */
#include "game/checkout/checkout_controller.h"

#include "game/checkout/checkout.h"

namespace ShopSystem {

REGISTER_TYPE(CheckoutController);

Checkout* CheckoutController::GetAvailableCheckout() const {
    Checkout* picked = nullptr;
    for (Checkout* checkout : UnlockedCheckouts) {
        if (!checkout->GetTargetPoint()) continue;
        // The strict comparison keeps the earlier of equals: lengths 3, 1, 1 give the second
        // checkout.
        if (!picked || checkout->GetQueueAmount() < picked->GetQueueAmount()) picked = checkout;
    }
    return picked;
}

}  // namespace ShopSystem
