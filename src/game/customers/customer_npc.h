#pragma once

#include "framework/factories/factory.h"
#include "game/customers/customer_tasks.h"
#include "game/walking/shopper.h"

namespace engine {
class ParticleSystem;
}
namespace FactorySystem {
class Package;
class PackageFactory;
}  // namespace FactorySystem
namespace ShopSystem {
class Product;
}

namespace Units::CustomerNpcs {

class CustomerAnimations;
class CustomerController;
class CustomerInteractor;
class CustomerStackController;
class CustomerStateManager;

class CustomerDataSO : public DataAsset {
public:
    void ListFields(Fields& fields) override { fields("PoolIndex", PoolIndex); }

    int PoolIndex = 0;
};

/// Takes one plant from a shelf, pays for it at a checkout and goes home.
class CustomerNpc : public Shopper {
public:
    /// Plans a new visit.
    void InitNpc();
    /// Ends the visit: plant, package and customer go back to their pools.
    void Disable();

    /// A shelf to buy from, which may have no free spot; null when the store has none.
    ShopSystem::Shelf* ChooseShelf();
    /// The plant in its hands, if any.
    ShopSystem::Product* GetProduct() const;
    ShopSystem::StackArea& StackArea() const;

    void EnableInteractions();
    void DisableInteractions();
    /// The sign that it shows while it waits at a shelf.
    void PlayWarning();
    void StopWarning();

    void SetTargetPoint(Navigation::TargetPoint& targetPoint, Node& reference) override;
    int GetPoolIndex() const override { return customerDataSO->PoolIndex; }

    void ListFields(Fields& fields) override;

    CustomerNpcs::CustomerStateManager* CustomerStateManager = nullptr;
    CustomerTaskManager TaskManager;
    CustomerStackController* StackController = nullptr;
    CustomerAnimations* Animations = nullptr;
    /// Null until its plant has been packed.
    FactorySystem::Package* Package = nullptr;
    float CurrentSpeed = 0;

private:
    FactorySystem::PackageFactory* _packageFactory = nullptr;
    CustomerController* _customerController = nullptr;
    const CustomerDataSO* customerDataSO = nullptr;
    CustomerInteractor* customerInteractor = nullptr;
    ParticleSystem* warningParticle = nullptr;
};

class CustomerNpcFactory : public FactorySystem::BaseLeveledFactory<CustomerNpc> {};

}  // namespace Units::CustomerNpcs
