/*
 * Forwards the component's first-frame and per-frame callbacks to an injected controller, which
 * must be set by then, as neither call checks for null.
 */
#pragma once

#include "framework/input/input_controller.h"

namespace InputSystem {

/// Runs the scene's `InputController`.
class InputView : public Component {
public:
    void ListFields(Fields& fields) override { fields.Inject(_inputController); }
    void OnFirstFrame() override { _inputController->OnStart(); }
    void OnFrame() override { _inputController->HandleInput(); }

private:
    InputController* _inputController = nullptr;
};

}  // namespace InputSystem
