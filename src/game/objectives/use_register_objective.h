#pragma once

#include "game/objectives/guided.h"

namespace ShopSystem {
class Checkout;
class CheckoutRegister;
class Product;
}  // namespace ShopSystem
namespace Units::CustomerNpcs {
class CustomerNpc;
}

namespace ObjectiveSystem {

/// Points at the register once the first customer has walked up to it, and ends with the next sale there.
class UseRegisterObjective : public ShowObjective {
public:
    void StartObjective() override;
    void ProgressObjective() override;
    void EndObjective() override;

    void ListFields(Fields& fields) override;

private:
    void CustomerAssigned(Units::CustomerNpcs::CustomerNpc& npc);
    Task CustomerSequence(Units::CustomerNpcs::CustomerNpc* npc);
    void ItemSold(ShopSystem::Product&) { EndObjective(); }

    ShopSystem::CheckoutRegister* checkoutRegister = nullptr;
    ShopSystem::Checkout* checkout = nullptr;
    /// From the checkout, along the world's axes.
    Vec3 registerArrowOffset{0, 2, 1};

    Task _customerSequence;
};

}  // namespace ObjectiveSystem
