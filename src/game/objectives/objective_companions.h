#pragma once

#include "game/objectives/camera_focus.h"
#include "game/objectives/objective.h"

namespace Units::CustomerNpcs {
class CustomerController;
}

namespace ObjectiveSystem {

/// Admits one more customer when its objective ends.
class GenerateCustomerOnObjective : public Component {
public:
    void ListFields(Fields& fields) override;
    void OnCreate() override;

private:
    void GenerateCustomer(Payload);

    Units::CustomerNpcs::CustomerController* _customerController = nullptr;
    Objective* objective = nullptr;
};

/// Shows a place when the objective on its node ends. The camera shows one thing at a time, so the next
/// objective should leave `FocusOnObjective` off.
class ShowOnObjectiveComplete : public Component {
public:
    void ListFields(Fields& fields) override;
    void OnCreate() override;

private:
    Task OnObjectiveCompleteShow(Payload);

    Units::Players::Player* _player = nullptr;
    CameraSystem::CameraController* _cameraController = nullptr;
    Node* showTransform = nullptr;
};

}  // namespace ObjectiveSystem
