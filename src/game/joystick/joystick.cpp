/*
 * Turns pointer positions into a stick vector no longer than 1 and moves the knob to match. A
 * press allows dragging and then counts as the first drag; a drag takes the offset from the ring's
 * centre, drops a locked axis and goes through the virtual HandleInput before the knob is placed.
 * ForceInputUp zeroes the vector and blocks drags until the next press. Snapping happens when an
 * axis is read, so the stored input stays analogue.
 */
#include "game/joystick/joystick.h"

#include "engine/ui/canvas.h"
#include "framework/events/game_input_events.h"

REGISTER_TYPE(FixedJoystick);

void Joystick::OnPointerDown(const PointerEvent& pointer) {
    Invoke(GameInputEvents::OnJoystickInputStarted);
    _isCanDrag = true;
    OnPointerDrag(pointer);
}

void Joystick::OnPointerDrag(const PointerEvent& pointer) {
    if (!_isCanDrag) return;
    const Vec2 center = WorldToScreenPoint(canvas->GetCamera(), background->GetNode().Position());
    const Vec2 radius = background->Size() / 2.f;
    // The pointer is in screen pixels and the ring in canvas units, so the scale factor bridges
    // them. With a ring 200 wide at scale 2, a pointer 100 pixels right of the centre gives x =
    // 100 / (100 * 2) = 0.5.
    input = (pointer.position - center) / (radius * canvas->ScaleFactor());
    if (axisOptions == ::AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == ::AxisOptions::Vertical) input.x = 0;
    HandleInput(glm::length(input), Normalized(input), radius);
    // Must follow HandleInput, which may have shortened or zeroed the input; otherwise the knob
    // would leave the ring.
    handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/) {
    if (magnitude <= deadZone)
        input = Vec2(0);
    else if (magnitude > 1)
        input = normalised;
}

void Joystick::ForceInputUp() {
    _isCanDrag = false;
    input = Vec2(0);
    handle->SetAnchoredPosition(Vec2(0));
    Invoke(GameInputEvents::OnJoystickInputEnded);
}

float Joystick::SnapFloat(float value, ::AxisOptions axis) const {
    if (value == 0) return 0;
    if (axisOptions == ::AxisOptions::Both) {
        // Eight directions: an axis drops out within half a sector of the other one.
        const float fromUp = std::atan2(std::abs(input.x), input.y) * kDegreesPerRadian;
        // An input of (0.1, 0.9) lies about 6 degrees from up, so x reads 0 and y reads 1; at 45
        // degrees both axes survive.
        const bool dropsOut = axis == ::AxisOptions::Horizontal ? fromUp < 22.5f || fromUp > 157.5f
                                                                : fromUp > 67.5f && fromUp < 112.5f;
        if (dropsOut) return 0;
    }
    return std::copysign(1.f, value);
}

void Joystick::ListFields(Fields& fields) {
    fields("handleRange", handleRange);
    fields("deadZone", deadZone);
    fields("axisOptions", axisOptions);
    fields("snapX", snapX);
    fields("snapY", snapY);
    fields("background", background);
    fields("handle", handle);
}

void Joystick::OnCreate() {
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = &GetNode().Require<UiRect>();
    canvas = GetNode().GetInParents<Canvas>();

    const Vec2 center(0.5f);
    background->SetPivot(center);
    handle->SetAnchor(center);
    handle->SetPivot(center);
    handle->SetAnchoredPosition(Vec2(0));
}
