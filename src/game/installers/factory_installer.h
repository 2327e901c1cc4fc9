/*
 * Declares the installer that holds a pointer to each of the store's eight pools. Forward
 * declarations are enough for that, and keep the pools' own headers away from whoever includes
 * this one. Two of the pools can also be had directly, without the container.
 */
#pragma once

#include "framework/prelude.h"

namespace CollectableSystem {
class CollectableFactory;
}
namespace Effects {
class ParticleFactory;
}
namespace FactorySystem {
class PackageFactory;
}
namespace ShopSystem {
class GarbageFactory;
class ProductFactory;
}  // namespace ShopSystem
namespace Units::CustomerNpcs {
class CustomerNpcFactory;
}
namespace Units::EmployeeNpcs {
class EmployeeFactory;
}
namespace Units::VipCustomerNpcs {
class VipCustomerNpcFactory;
}

namespace DI {

/// Hands out the store's pools.
class FactoryInstaller : public Installer {
public:
    // Method and class share a name, and inside this class the bare name means the method. The
    // return type is therefore written with its namespace.
    ShopSystem::ProductFactory* ProductFactory() const { return productFactory; }
    FactorySystem::PackageFactory* PackageFactory() const { return packageFactory; }

    void InstallBindings(Container& container) override;
    void ListFields(Fields& fields) override;

private:
    // Held but not owned: nothing here makes or deletes a pool. The fields are null until
    // `ListFields` has been given their values.
    Effects::ParticleFactory* particleFactory = nullptr;
    ShopSystem::ProductFactory* productFactory = nullptr;
    Units::CustomerNpcs::CustomerNpcFactory* customerNpcFactory = nullptr;
    Units::VipCustomerNpcs::VipCustomerNpcFactory* vipCustomerNpcFactory = nullptr;
    Units::EmployeeNpcs::EmployeeFactory* employeeFactory = nullptr;
    FactorySystem::PackageFactory* packageFactory = nullptr;
    CollectableSystem::CollectableFactory* collectableFactory = nullptr;
    ShopSystem::GarbageFactory* garbageFactory = nullptr;
};

}  // namespace DI
