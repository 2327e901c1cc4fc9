#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem {
class Shelf;
class VipShelf;
}  // namespace ShopSystem

namespace Units::VipCustomerNpcs {

class VipCustomerNpc;
class VipCustomerStackController;

/// A VIP customer's trigger, which is on only while a plant is to change hands.
class VipCustomerInteractor : public InteractableSystem::Interactor {
public:
    VipCustomerNpcs::VipCustomerStackController& VipCustomerStackController() const {
        return *vipCustomerStackController;
    }
    ShopSystem::Shelf* DesiredShelf() const;
    ShopSystem::VipShelf* DesiredVipShelf() const;

    void ListFields(Fields& fields) override;

    /// While it is set only the desired VIP shelf deals with the customer, and otherwise only the desired
    /// shelf.
    bool InteractingWithVip = false;

private:
    VipCustomerNpc* npc = nullptr;
    VipCustomerNpcs::VipCustomerStackController* vipCustomerStackController = nullptr;
};

}  // namespace Units::VipCustomerNpcs
