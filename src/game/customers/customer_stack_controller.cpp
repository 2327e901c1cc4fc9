/*
 * Lets a shelf or other source start handing over items while the hands have room, and sets how
 * much they hold.
 */
#include "game/customers/customer_stack_controller.h"

namespace Units::CustomerNpcs {

REGISTER_TYPE(CustomerStackArea);
REGISTER_TYPE(CustomerStackController);

void CustomerStackController::HandleStackTransfererInteraction(ShopSystem::IStackTransferer& transferer) {
    if (CheckHasCapacity()) transferer.StartTransfer(*this);
}

void CustomerStackController::ListFields(Fields& fields) {
    fields("_minStackCapacity", _minStackCapacity);
    fields("_maxStackCapacity", _maxStackCapacity);
    fields("StackArea", _stackArea);
}

void CustomerStackController::OnCreate() {
    // The `+ 1` lets the maximum itself be drawn: 1 and 3 give a range of 1 to 4, so 1, 2 or 3.
    _stackArea->SetCapacity(Random::Range(_minStackCapacity, _maxStackCapacity + 1));
}

}  // namespace Units::CustomerNpcs
