/*
 * Tells a shelf's side of an interaction which shelf this customer came for, by reading the task
 * of its walking state.
 */
#include "game/customers/customer_interactor.h"

#include "game/customers/customer_npc.h"
#include "game/customers/customer_stack_controller.h"
#include "game/customers/customer_state_manager.h"

namespace Units::CustomerNpcs {

REGISTER_TYPE(CustomerInteractor);

void CustomerInteractor::ListFields(Fields& fields) {
    fields("customerStackController", customerStackController);
    fields("customerNpc", customerNpc);
}

ShopSystem::Shelf* CustomerInteractor::DesiredShelf() const {
    const auto& task = customerNpc->CustomerStateManager->GoingToShelfState.Task;
    // The task is not cleared at the end of the walk, so the answer holds while the customer
    // waits. It is null before the first walk.
    return task ? task->ShelfToGo : nullptr;
}

}  // namespace Units::CustomerNpcs
