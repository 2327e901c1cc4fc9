/*
 * Turns the pointer's state into events once per frame. A press by a single finger stores a
 * reference point, each held frame raises a drag with the movement since that point, and a release
 * raises the end and zeroes the model. The press step runs first, so that the hold step never
 * subtracts a point left from an earlier drag.
 */
#include "framework/input/input_controller.h"

#include "engine/input/input.h"
#include "framework/events/game_input_events.h"

namespace InputSystem {

void InputController::OnStart() {
    Input::Current().SetMultiTouch(false);
    IsActive = true;
}

void InputController::HandleInput() {
    if (!IsActive) return;
    HandleInputDown();
    HandleInputHold();
    HandleInputUp();
}

void InputController::HandleInputDown() {
    const std::span<const Touch> touches = Input::Current().Touches();
    if (touches.size() != 1 || touches.front().phase != TouchPhase::Began) return;
    _inputModel.SetFirstTouch(Input::Current().PointerPosition());
    Invoke(GameInputEvents::OnFingerDown, _inputModel.FirstTouchPos, touches.front().overInterface);
}

void InputController::HandleInputHold() {
    if (!Input::Current().PointerHeld()) return;
    _inputModel.CurrentTouchPos = Input::Current().PointerPosition();
    const Vec2 movement = _inputModel.CurrentTouchPos - _inputModel.FirstTouchPos;
    const Vec2 delta = movement * _inputModel.InputData.SwerveDeltaMultiplier;
    // Moving the reference point makes each drag relative to the frame before: at a multiplier of
    // 0.5, x going 100, 110, 130 gives deltas of 5 and 10, not 5 and 15.
    _inputModel.FirstTouchPos = _inputModel.CurrentTouchPos;
    Invoke(GameInputEvents::OnDrag, delta.x, delta.y);
}

void InputController::HandleInputUp() {
    if (!Input::Current().PointerUp()) return;
    Invoke(GameInputEvents::OnFingerUp);
    ResetVariables();
}

}  // namespace InputSystem
