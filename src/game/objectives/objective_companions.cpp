/*
 * Attaches side effects to the completion of an objective: one component raises the customer
 * limit, the other shows a place with the camera. Both subscribe when created and act when
 * OnObjectiveComplete is raised.
 */
#include "game/objectives/objective_companions.h"

#include "game/camera/camera_controller.h"
#include "game/customers/customer_controller.h"
#include "game/player/player.h"

namespace ObjectiveSystem {

REGISTER_TYPE(GenerateCustomerOnObjective);
REGISTER_TYPE(ShowOnObjectiveComplete);

void GenerateCustomerOnObjective::ListFields(Fields& fields) {
    fields.Inject(_customerController);
    fields("objective", objective);
}

void GenerateCustomerOnObjective::OnCreate() {
    // Listens to the objective named in its fields, which need not be on the same node.
    objective->OnObjectiveComplete.Add(this, &GenerateCustomerOnObjective::GenerateCustomer);
}

void GenerateCustomerOnObjective::GenerateCustomer(Payload) {
    _customerController->IncreaseCustomerLimit(1, false);
}

void ShowOnObjectiveComplete::ListFields(Fields& fields) {
    fields.Inject(_player);
    fields.Inject(_cameraController);
    fields("showTransform", showTransform);
}

void ShowOnObjectiveComplete::OnCreate() {
    // The objective must be on this component's own node.
    GetNode().Require<Objective>().OnObjectiveComplete.Add(this,
                                                           &ShowOnObjectiveComplete::OnObjectiveCompleteShow);
}

Task ShowOnObjectiveComplete::OnObjectiveCompleteShow(Payload) {
    co_await FocusOn(*showTransform, kFocusDelay, *_player, *_cameraController);
    // FocusOn leaves the input off, so it is restored here once the camera move is over.
    _player->EnableInput();
}

}  // namespace ObjectiveSystem
