#pragma once

#include "framework/state_machine/state_machine.h"
#include "game/walking/retry_timer.h"

namespace ShopSystem {
class VipShelf;
}

namespace Units::VipCustomerNpcs {

class VipCustomerNpc;
class VipCustomerStateManager;

namespace States {

class VipCustomerState : public StateMachineSystem::BaseState<VipCustomerStateManager> {
public:
    using BaseState::BaseState;

protected:
    VipCustomerNpc& Npc() const;
};

/// Lasts until a shelf of the kind that the customer has drawn has a free spot.
class DecidingState : public VipCustomerState {
public:
    using VipCustomerState::VipCustomerState;
    void EnterState() override;
    void UpdateState() override;

private:
    void TryPickVipShelf();

    RetryTimer _retry;
};

class GoingToShelfState : public VipCustomerState {
public:
    using VipCustomerState::VipCustomerState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

class PickingFromShelfState : public VipCustomerState {
public:
    using VipCustomerState::VipCustomerState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

/// Joins the first queue of its kind that has room, and stands in it until it is first and the shelf is free.
class GoingToVipShelfState : public VipCustomerState {
public:
    using VipCustomerState::VipCustomerState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    /// Fetches the shelves of its kind, of which the player may have opened another meanwhile.
    void TryPickShelvesAgain();
    void TryPickVipShelfQueue();
    void ReachVipShelf(ShopSystem::VipShelf& shelf);

    std::vector<ShopSystem::VipShelf*> _shelves;
    ShopSystem::VipShelf* _joinedShelf = nullptr;
    RetryTimer _retry;
};

/// The VIP shelf moves the customer, and says when it is done.
class UsingVipShelfState : public VipCustomerState {
public:
    using VipCustomerState::VipCustomerState;
    void EnterState() override;
    void ExitState() override;
};

class LeavingState : public VipCustomerState {
public:
    using VipCustomerState::VipCustomerState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

}  // namespace States

/// Carries a VIP customer through its visit. The states report their end through the customer's events.
class VipCustomerStateManager : public StateMachineSystem::BaseStateManager<VipCustomerStateManager> {
public:
    void SwitchToUsingVipShelfState() { SwitchState(UsingVipShelfState); }

    void ListFields(Fields& fields) override;

    VipCustomerNpc* Npc = nullptr;
    States::DecidingState DecidingState{*this};
    States::GoingToShelfState GoingToShelfState{*this};
    States::PickingFromShelfState PickingFromShelfState{*this};
    States::GoingToVipShelfState GoingToVipShelfState{*this};
    States::UsingVipShelfState UsingVipShelfState{*this};
    States::LeavingState LeavingState{*this};

private:
    void InitializeStates() override { _initialState = &DecidingState; }
};

}  // namespace Units::VipCustomerNpcs
