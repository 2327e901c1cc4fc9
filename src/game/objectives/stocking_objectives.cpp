/*
 * Two tutorial steps that each listen for completed hand-overs, one at the player's stack and one
 * at a shelf. Starting a step subscribes it, each event makes it look whether that stack now holds
 * something, and if so it ends itself. Putting down also brings in the customers and lets the
 * camera show one.
 */
#include "game/objectives/stocking_objectives.h"

#include "game/camera/camera_controller.h"
#include "game/customers/customer_controller.h"
#include "game/player/player_stack_controller.h"
#include "game/shelves/shelf_stack_controller.h"
#include "game/stacks/stack_area.h"

namespace ObjectiveSystem {
namespace {

constexpr float kCustomerShownFor = 2.4f;

}  // namespace

REGISTER_TYPE(PickUpObjective);
REGISTER_TYPE(PutDownObjective);

void PickUpObjective::StartObjective() {
    ShowObjective::StartObjective();
    _playerStackController->OnStackCollectionTransferCompletedEvent.Add(this, &ChainLink::ProgressObjective);
}

void PickUpObjective::ProgressObjective() {
    // A hand-over that leaves the player with nothing keeps the step running.
    if (_playerStackController->StackArea().CheckHasAnyItem()) EndObjective();
}

void PickUpObjective::EndObjective() {
    // Unsubscribed before the base ends the step, because that end moves the chain on, and a later
    // hand-over must not end this step again.
    _playerStackController->OnStackCollectionTransferCompletedEvent.RemoveAll(this);
    ShowObjective::EndObjective();
}

void PickUpObjective::ListFields(Fields& fields) {
    ShowObjective::ListFields(fields);
    fields.Inject(_playerStackController);
}

void PutDownObjective::StartObjective() {
    ShowObjective::StartObjective();
    _shelfStackController->OnStackCollectionTransferCompletedEvent.Add(this, &ChainLink::ProgressObjective);
}

void PutDownObjective::ProgressObjective() {
    if (_shelfStackController->HasStackable()) EndObjective();
}

void PutDownObjective::EndObjective() {
    _shelfStackController->OnStackCollectionTransferCompletedEvent.RemoveAll(this);
    // The task is not awaited, so the step ends without waiting for the camera.
    StartCustomerSequence();
    ShowObjective::EndObjective();
}

// A save that has lost the switch would never see a customer again.
void PutDownObjective::RestoreFinished() {
    if (!Units::CustomerNpcs::CustomerController::CustomerTutorialDone())
        _customerController->StartCustomers();
}

void PutDownObjective::ListFields(Fields& fields) {
    ShowObjective::ListFields(fields);
    fields("_shelfStackController", _shelfStackController);
    fields.Inject(_customerController);
}

Task PutDownObjective::StartCustomerSequence() {
    _customerController->StartCustomers();
    Node* customer = _customerController->TutorialCustomerTransform();
    // With no customer to show, the customers have still been started, but the camera stays put
    // and CameraTransitionComplete is not called.
    if (!customer) co_return;
    co_await CameraController().CustomerCameraTransition(customer, kCustomerShownFor);
    CameraTransitionComplete(true);
}

}  // namespace ObjectiveSystem
