/*
 * Starts and ends an employee's hand-overs in both directions. At a counter the employee is the
 * collector and the counter runs the transfer; at a shelf the employee runs it through
 * `StackGiver`. The end of either is passed on to the `EmployeeNpc` as an event of its own.
 */
#include "game/staff/employee_stack_controller.h"

#include "game/player/player_stack_controller.h"
#include "game/shelves/shelf_stack_controller.h"
#include "game/staff/employee_npc.h"
#include "game/storage/storage_shelf.h"

namespace Units::EmployeeNpcs {

REGISTER_TYPE(EmployeeStackArea);
REGISTER_TYPE(EmployeeStackController);

void EmployeeStackController::HandleStackTransfererInteraction(IStackTransferer& transferer) {
    if (dynamic_cast<ShopSystem::StorageShelf*>(&transferer) && CheckHasCapacity())
        transferer.StartTransfer(*this);
}

// Players are collectors too, but get nothing from an employee.
void EmployeeStackController::HandleStackCollectorInteraction(IStackCollector& collector) {
    if (HasItemFor(collector) && !dynamic_cast<Players::PlayerStackController*>(&collector))
        StartTransfer(collector);
}

void EmployeeStackController::HandleStackCollectorShaking(IStackCollector& collector) {
    ShopSystem::ShelfStackController::ShakeIfShelf(collector);
}

// `StopTransfer` leads here as well, so the event tells that a run has ended, not that the shelf
// is full.
void EmployeeStackController::TriggerTransferFinished(IStackCollector& collector) {
    StackGiver::TriggerTransferFinished(collector);
    _employeeNpc->OnShelfTransferCompleteEvent();
}

void EmployeeStackController::OnStackCollectionTransferCompleted() {
    _employeeNpc->OnStorageTransferCompleteEvent();
}

void EmployeeStackController::OnCreate() {
    _employeeNpc = GetNode().GetInParents<EmployeeNpcs::EmployeeNpc>();
    if (!_employeeNpc) throw ContentError(GetNode().Path() + " belongs to no employee");
    UseArea(_employeeNpc->StackArea());
}

// Paired with `OnDisable`, so that enabling again does not add the handler twice.
void EmployeeStackController::OnEnable() {
    OnStackCollectionTransferCompletedEvent.Add(this,
                                                &EmployeeStackController::OnStackCollectionTransferCompleted);
}

void EmployeeStackController::OnDisable() {
    OnStackCollectionTransferCompletedEvent.RemoveAll(this);
}

}  // namespace Units::EmployeeNpcs
