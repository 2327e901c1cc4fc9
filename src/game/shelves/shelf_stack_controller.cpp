/*
 * Shakes a shelf's model on request and, on a garbage shelf, clears out the items whenever a
 * transfer completes.
 */
#include "game/shelves/shelf_stack_controller.h"

#include "game/products/jumping_item.h"

namespace ShopSystem {

REGISTER_TYPE(ShelfStackController);

void ShelfStackController::ShakeIfShelf(IStackCollector& collector) {
    if (auto* shelf = dynamic_cast<ShelfStackController*>(&collector)) shelf->TriggerModelShake();
}

void ShelfStackController::OnTransferComplete() {
    ShelfStackOwner::OnTransferComplete();
    if (IsGarbage) Garbage();
}

void ShelfStackController::Garbage() {
    // Items are pooled while the area still lists them, since clearing first would leave nothing
    // to walk through. The delivery is reported last, after the clearing.
    for (IStackable* held : _stackArea->Stackables())
        if (auto* item = dynamic_cast<JumpingItem*>(held)) item->ReturnToPool();
    _stackArea->ClearItems();
    GarbageDelivered();
}

void ShelfStackController::ListFields(Fields& fields) {
    ShelfStackOwner::ListFields(fields);
    fields("IsGarbage", IsGarbage);
}

}  // namespace ShopSystem
