/*
 * Passes a trigger contact on to the stack controller of whoever touched the counter, and hands it
 * the attached shelf. The player is tried first and accepted at any counter, while an employee
 * counts only if this counter is their desired storage. Other interactors are ignored on entry and
 * on exit.
 */
#include "game/storage/storage_interactable.h"

#include "game/player/player_interactor.h"
#include "game/player/player_stack_controller.h"
#include "game/staff/employee_interactor.h"
#include "game/staff/employee_stack_controller.h"
#include "game/storage/storage_shelf.h"

namespace ShopSystem {

using InteractableSystem::IInteractor;
using Units::EmployeeNpcs::EmployeeInteractor;
using Units::Players::PlayerInteractor;

REGISTER_TYPE(StorageInteractable);

namespace {

// Null covers both an interactor that is no employee and an employee bound for another counter, so
// staff who merely walk past start no transfer.
EmployeeInteractor* EmployeeSentTo(const StorageShelf* counter, IInteractor& interactor) {
    auto* employee = interactor.As<EmployeeInteractor>();
    return employee && employee->DesiredStorage() == counter ? employee : nullptr;
}

}  // namespace

void StorageInteractable::InteractionStart(IInteractor& interactor) {
    if (auto* player = interactor.As<PlayerInteractor>())
        player->PlayerStackController().OnPlayerTriggerEnter(*attachedStorageShelf);
    else if (auto* employee = EmployeeSentTo(attachedStorageShelf, interactor))
        employee->EmployeeStackController().OnEmployeeTriggerEnter(*attachedStorageShelf);
}

// The destination is compared again on leaving, so an employee's DesiredStorage must still name
// this counter for the exit to be passed on.
void StorageInteractable::InteractionEnd(IInteractor& interactor) {
    if (auto* player = interactor.As<PlayerInteractor>())
        player->PlayerStackController().OnPlayerTriggerExit(*attachedStorageShelf);
    else if (auto* employee = EmployeeSentTo(attachedStorageShelf, interactor))
        employee->EmployeeStackController().OnEmployeeTriggerExit(*attachedStorageShelf);
}

void StorageInteractable::ListFields(Fields& fields) {
    fields("attachedStorageShelf", attachedStorageShelf);
}

}  // namespace ShopSystem
