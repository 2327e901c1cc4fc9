/*
 * Registers the package component and the factory that pools it.
 */
#include "game/checkout/package.h"

namespace FactorySystem {

REGISTER_TYPE(Package);
REGISTER_TYPE(PackageFactory);

}  // namespace FactorySystem
