#pragma once

#include "framework/state_machine/state_machine.h"
#include "game/stacks/stack_type.h"
#include "game/walking/retry_timer.h"

namespace engine {
class NavAgent;
}
namespace Navigation {
class TargetPoint;
}
namespace ShopSystem {
class Shelf;
class ShelvesController;
class StorageController;
class StorageShelf;
}  // namespace ShopSystem

namespace Units::EmployeeNpcs {

class EmployeeNpc;
class EmployeeStateManager;

namespace States {

class EmployeeState : public StateMachineSystem::BaseState<EmployeeStateManager> {
public:
    using BaseState::BaseState;

protected:
    EmployeeNpc& Npc() const;
    NavAgent& Agent() const;
};

/// Lasts until a shelf needs plants that nobody else is bringing.
class DecidingState : public EmployeeState {
public:
    using EmployeeState::EmployeeState;
    void EnterState() override;
    void UpdateState() override;

private:
    void TryCreate();

    RetryTimer _retry;
};

class GoingToStorageState : public EmployeeState {
public:
    using EmployeeState::EmployeeState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    Quat _lookRotation = kNoRotation;
};

class CollectingFromStorageState : public EmployeeState {
public:
    using EmployeeState::EmployeeState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

/// With plants left over from a shelf that is full, it first waits until one of their kind has room.
class GoingToShelfState : public EmployeeState {
public:
    using EmployeeState::EmployeeState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

private:
    bool TryCreate();
    void SetOff();

    RetryTimer _retry;
};

class FillingToShelfState : public EmployeeState {
public:
    using EmployeeState::EmployeeState;
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
};

}  // namespace States

/// An employee's endless round from counter to shelf. A shelf is reserved for it from the moment when it
/// picks that until it has finished there.
class EmployeeStateManager : public StateMachineSystem::BaseStateManager<EmployeeStateManager> {
public:
    void Init() { ManuallyStartStateMachine(); }
    void OnInitialized() { OnActivation(); }

    /// Reserves the emptiest shelf that has room and no other employee, if there is one.
    void PickShelf(ShopSystem::StackType type = ShopSystem::StackType::Any);
    void ReleaseShelf();
    /// Holds the spot, beside the owner, until it leaves it for another or for good, and gives where it is.
    Vec3 TakeSpot(Navigation::TargetPoint& spot, const Node& owner);
    void LeaveSpot();
    void PickStorage();

    EmployeeNpc& MainController() const { return *_mainController; }
    float GetMovementSpeed() const;

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    ShopSystem::Shelf* TargetShelf = nullptr;
    ShopSystem::StackType TargetShelfType = ShopSystem::StackType::Any;
    ShopSystem::StorageShelf* TargetStorage = nullptr;
    Navigation::TargetPoint* TargetPoint = nullptr;
    Node* Target = nullptr;
    NavAgent* Agent = nullptr;

    States::DecidingState DecidingState{*this};
    States::GoingToStorageState GoingToStorageCounterState{*this};
    States::CollectingFromStorageState CollectingFromStorageState{*this};
    States::GoingToShelfState GoingToShelfState{*this};
    States::FillingToShelfState FillingToShelfState{*this};

private:
    void InitializeStates() override { _initialState = &DecidingState; }

    void DecidingComplete() { SwitchState(GoingToStorageCounterState); }
    void ReachedToStorage() { SwitchState(CollectingFromStorageState); }
    void CollectedFromStorage() { SwitchState(GoingToShelfState); }
    void ReachedToShelf() { SwitchState(FillingToShelfState); }
    void FilledTheShelf() { SwitchState(GoingToShelfState); }
    void AllItemsTransfered() { SwitchState(DecidingState); }

    EmployeeNpc* _mainController = nullptr;
    ShopSystem::StorageController* _storageController = nullptr;
    ShopSystem::ShelvesController* _shelvesController = nullptr;
};

}  // namespace Units::EmployeeNpcs
