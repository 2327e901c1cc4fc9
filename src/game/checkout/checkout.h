#pragma once

#include "game/interaction/interactor.h"
#include "game/interaction/target_point.h"
#include "game/stacks/stack_type.h"
#include "game/unlocking/unlockable.h"
#include "game/walking/waiting_line.h"

namespace Units::CustomerNpcs {
class CustomerNpc;
}

namespace ShopSystem {

class CheckoutController;
class CheckoutRegister;

/// A register and the queue in front of it. Those who wait face the way that the checkout does.
class Checkout : public Component, public UnlockableSystem::IUnlockable {
public:
    using CustomerNpc = Units::CustomerNpcs::CustomerNpc;

    /// Needs a free spot.
    void AssignCustomer(CustomerNpc& npc);
    /// Lets the first customer go, and the others move up.
    void UpdateQueue();

    CustomerNpc* FirstCustomer() const { return _queue.First(); }
    /// The first free spot, if any.
    Navigation::CheckoutTargetPoint* GetTargetPoint() { return _queue.FreeSpot(); }
    int GetQueueAmount() const { return _queue.Length(); }
    ShopSystem::StackType StackType() const { return ShopSystem::StackType::Any; }

    void InitOnLoad(bool isUnlocked) override;
    void Unlock() override;
    void Lock() override {}
    Node& Transform() const override { return GetNode(); }

    void ListFields(Fields& fields) override;

    Event<CustomerNpc&> OnCustomerAssigned;
    CheckoutRegister* Register = nullptr;

private:
    CheckoutController* _checkoutController = nullptr;
    WaitingLine<CustomerNpc, Navigation::CheckoutTargetPoint> _queue;
};

/// A volume that belongs to a checkout; walking through it has no effect.
class CheckoutPlayerTrigger : public Component, public InteractableSystem::IInteractable {
public:
    void InteractionStart(InteractableSystem::IInteractor&) override {}
    void InteractionEnd(InteractableSystem::IInteractor&) override {}

    void ListFields(Fields& fields) override { fields("checkout", checkout); }

private:
    Checkout* checkout = nullptr;
};

}  // namespace ShopSystem
