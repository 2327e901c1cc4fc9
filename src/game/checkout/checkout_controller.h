#pragma once

#include "framework/prelude.h"

namespace ShopSystem {

class Checkout;

/// Knows the open checkouts, and picks one for each customer.
class CheckoutController : public Component {
public:
    /// Of those with a free spot, the one with the shortest queue, and of equals the one that opened first.
    /// Null when none has room.
    Checkout* GetAvailableCheckout() const;
    void OnCheckoutUnlocked(Checkout& checkout) { UnlockedCheckouts.push_back(&checkout); }

    std::vector<Checkout*> UnlockedCheckouts;
};

}  // namespace ShopSystem
