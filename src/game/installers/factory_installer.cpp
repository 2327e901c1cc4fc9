/*
 * Puts the eight pools into the container, so that objects can have them injected, as
 * `PooledParticle` does with its `ParticleFactory`. The pools are not made here: `ListFields` has
 * to take in the pointers before `InstallBindings` uses them.
 */
#include "game/installers/factory_installer.h"

#include "game/checkout/package.h"
#include "game/collectables/collectable_item.h"
#include "game/customers/customer_npc.h"
#include "game/effects/particle_factory.h"
#include "game/products/garbage.h"
#include "game/products/product.h"
#include "game/staff/employee_npc.h"
#include "game/vip_customers/vip_customer_npc.h"

namespace DI {

REGISTER_TYPE(FactoryInstaller);

void FactoryInstaller::InstallBindings(Container& container) {
    // Each pointer is dereferenced without a test, so all eight fields have to be filled by now.
    container.Bind(*particleFactory);
    container.Bind(*productFactory);
    container.Bind(*customerNpcFactory);
    container.Bind(*vipCustomerNpcFactory);
    container.Bind(*employeeFactory);
    container.Bind(*packageFactory);
    container.Bind(*collectableFactory);
    container.Bind(*garbageFactory);
}

// A new pool needs a line in both methods: without one here its pointer would keep its null
// default, and without one above it would not be bound.
void FactoryInstaller::ListFields(Fields& fields) {
    fields("particleFactory", particleFactory);
    fields("productFactory", productFactory);
    fields("customerNpcFactory", customerNpcFactory);
    fields("vipCustomerNpcFactory", vipCustomerNpcFactory);
    fields("employeeFactory", employeeFactory);
    fields("packageFactory", packageFactory);
    fields("collectableFactory", collectableFactory);
    fields("garbageFactory", garbageFactory);
}

}  // namespace DI
