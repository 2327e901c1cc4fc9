/*
 * Sends a used bag back to its injected factory's pool and leaves its movement to JumpingItem.
 */
#include "game/products/garbage.h"

namespace ShopSystem {

REGISTER_TYPE(Garbage);
REGISTER_TYPE(GarbageFactory);

void Garbage::ReturnToPool() {
    _factory->AddToPool(*this);
}

void Garbage::ListFields(Fields& fields) {
    JumpingItem::ListFields(fields);
    fields.Inject(_factory);
}

}  // namespace ShopSystem
