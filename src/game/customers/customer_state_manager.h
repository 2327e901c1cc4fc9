#pragma once

#include "framework/state_machine/state_machine.h"
#include "game/customers/customer_tasks.h"
#include "game/walking/retry_timer.h"

namespace ShopSystem {
class CheckoutController;
}

namespace Units::CustomerNpcs {

class CustomerController;
class CustomerNpc;
class CustomerStateManager;

namespace States {

class CustomerState : public StateMachineSystem::BaseState<CustomerStateManager> {
public:
    using BaseState::BaseState;

protected:
    CustomerNpc& Npc() const;
};

/// Takes up the next task. It lasts only while the customer finds no shelf with a free spot.
class DecidingState : public CustomerState {
public:
    using CustomerState::CustomerState;
    void EnterState() override;
    void UpdateState() override;

private:
    void TryGoToShelf();

    std::shared_ptr<GoToShelfTask> _shelfTask;
    RetryTimer _retry;
};

class GoingToShelfState : public CustomerState {
public:
    using CustomerState::CustomerState;
    void EnterState() override;
    void UpdateState() override;

    std::shared_ptr<GoToShelfTask> Task;
};

/// Waits at the shelf until that has handed over a plant, however long it takes.
class PickingProductState : public CustomerState {
public:
    using CustomerState::CustomerState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

/// Finds a queue with room, and stands in it until the customer is first and the register works.
class GoingToCheckOutState : public CustomerState {
public:
    using CustomerState::CustomerState;
    void EnterState() override;
    void UpdateState() override;

    std::shared_ptr<GoingToCheckoutTask> Task;

private:
    void TryPickCheckout();

    RetryTimer _retry;
};

/// Starts the sale, which sends the customer on its way when it ends.
class BuyingInCheckOutState : public CustomerState {
public:
    using CustomerState::CustomerState;
    void EnterState() override;

    void SetCheckout(ShopSystem::Checkout& checkout) { _pickedCheckout = &checkout; }
    void Leave() {}

private:
    ShopSystem::Checkout* _pickedCheckout = nullptr;
};

class LeaveState : public CustomerState {
public:
    using CustomerState::CustomerState;
    void EnterState() override;
    void UpdateState() override;
};

}  // namespace States

/// Carries a customer through its visit. The controller starts it anew at each spawn.
class CustomerStateManager : public StateMachineSystem::BaseStateManager<CustomerStateManager> {
public:
    void SwitchToDeciding() { SwitchState(DecidingState); }

    void ListFields(Fields& fields) override;

    CustomerNpcs::CustomerNpc* CustomerNpc = nullptr;
    States::DecidingState DecidingState{*this};
    States::GoingToShelfState GoingToShelfState{*this};
    States::PickingProductState PickingProductState{*this};
    States::GoingToCheckOutState GoingToCheckOutState{*this};
    States::BuyingInCheckOutState BuyingInCheckOutState{*this};
    States::LeaveState LeaveState{*this};

private:
    friend States::GoingToCheckOutState;
    friend States::LeaveState;

    void InitializeStates() override { _initialState = &DecidingState; }

    ShopSystem::CheckoutController* _checkoutController = nullptr;
    CustomerController* _customerController = nullptr;
};

}  // namespace Units::CustomerNpcs
