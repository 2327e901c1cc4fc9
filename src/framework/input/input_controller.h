#pragma once

#include "framework/input/input_model.h"

namespace InputSystem {

/// Reads one finger's drag, and announces its start, each frame's movement and its end on the event hub.
class InputController {
public:
    static inline bool IsActive = false;

    explicit InputController(InputModel& inputModel) : _inputModel(inputModel) {}

    /// Turns multi-touch off, and the reader on.
    void OnStart();
    void HandleInput();
    void HandleInputDown();
    void HandleInputHold();
    void HandleInputUp();
    void ResetVariables() { _inputModel.Reset(); }

private:
    InputModel& _inputModel;
};

}  // namespace InputSystem
