/*
 * Looks up an employee's current shelf and counter in its state manager. Nothing is cached here,
 * so either result is null whenever the manager's own target is.
 */
#include "game/staff/employee_interactor.h"

#include "game/staff/employee_npc.h"
#include "game/staff/employee_stack_controller.h"
#include "game/staff/employee_state_manager.h"

namespace Units::EmployeeNpcs {

REGISTER_TYPE(EmployeeInteractor);

void EmployeeInteractor::ListFields(Fields& fields) {
    fields("employeeStackController", employeeStackController);
    fields("employeeNpc", employeeNpc);
}

ShopSystem::Shelf* EmployeeInteractor::DesiredShelf() const {
    return employeeNpc->StateManager().TargetShelf;
}

ShopSystem::StorageShelf* EmployeeInteractor::DesiredStorage() const {
    return employeeNpc->StateManager().TargetStorage;
}

}  // namespace Units::EmployeeNpcs
