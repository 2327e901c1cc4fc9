#pragma once

#include "framework/factories/factory.h"
#include "game/stacks/stack_type.h"
#include "game/walking/shopper.h"

namespace ShopSystem {
class VipShelf;
class VipShelvesController;
}  // namespace ShopSystem

namespace Units::VipCustomerNpcs {

class VipCustomerAnimations;
class VipCustomerController;
class VipCustomerInteractor;
class VipCustomerStackController;
class VipCustomerStateManager;

/// Takes one plant from a shelf, has it upgraded at a VIP shelf and goes home.
class VipCustomerNpc : public Shopper {
public:
    /// Forgets its last visit.
    void Initialize();
    /// Chooses a kind, and a shelf of that kind with a free spot, if there is one.
    void PickVipShelf();

    ShopSystem::StackType TargetVipShelfType() const { return _targetVipShelfType; }
    ShopSystem::Shelf* TargetShelf() const { return _targetShelf; }
    void SetTargetShelf(ShopSystem::Shelf* shelf) { _targetShelf = shelf; }
    ShopSystem::StackArea& StackArea() const { return *_stackArea; }
    ShopSystem::VipShelvesController& VipShelvesController() const { return *_vipShelvesController; }
    VipCustomerNpcs::VipCustomerController& VipCustomerController() const { return *_vipCustomerController; }

    void EnableInteractions();
    void DisableInteractions();

    int GetPoolIndex() const override { return 0; }

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Each marks the end of a step of the visit, and leads to the next.
    Event<> OnDecidingCompleteEvent;
    Event<> OnGoingToShelfCompleteEvent;
    Event<> OnPickingFromShelfCompleteEvent;
    Event<> OnGoingToVipShelfCompleteEvent;
    Event<> OnUsingVipShelfCompleteEvent;
    Event<> OnLeavingCompleteEvent;

    VipCustomerNpcs::VipCustomerInteractor* VipCustomerInteractor = nullptr;
    VipCustomerStateManager* StateManager = nullptr;
    VipCustomerAnimations* Animations = nullptr;
    /// The VIP shelf that serves it, once its turn has come.
    ShopSystem::VipShelf* BeingUsedVipShelf = nullptr;

private:
    void DecidingDone();
    void GoingToShelfDone();
    void PickingFromShelfDone();
    void GoingToVipShelfDone();
    void UsingVipShelfDone();
    void LeavingDone();

    ShopSystem::VipShelvesController* _vipShelvesController = nullptr;
    VipCustomerNpcs::VipCustomerController* _vipCustomerController = nullptr;
    ShopSystem::StackArea* _stackArea = nullptr;
    ShopSystem::StackType _targetVipShelfType = ShopSystem::StackType::Any;
    ShopSystem::Shelf* _targetShelf = nullptr;
};

class VipCustomerNpcFactory : public FactorySystem::BaseLeveledFactory<VipCustomerNpc> {};

}  // namespace Units::VipCustomerNpcs
