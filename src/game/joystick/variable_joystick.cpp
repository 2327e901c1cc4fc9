/*
 * Adds a movable ring to the basic stick. In the modes other than Fixed, the ring is hidden until
 * a press, placed under the finger, and hidden again on release; Fixed keeps it visible at the
 * position recorded in OnCreate. Input itself is still computed by the base class.
 */
#include "game/joystick/variable_joystick.h"

#include "engine/ui/canvas.h"

REGISTER_TYPE(VariableJoystick);

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    if (type == JoystickType::Fixed) background->SetAnchoredPosition(fixedPosition);
    background->GetNode().SetActive(type == JoystickType::Fixed);
}

void VariableJoystick::OnPointerDown(const PointerEvent& pointer) {
    if (joystickType != JoystickType::Fixed) {
        // The ring has to move before the base class handles the press, because that measures the
        // pointer from the ring's centre.
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer.position));
        background->GetNode().SetActive(true);
    }
    Joystick::OnPointerDown(pointer);
}

void VariableJoystick::ForceInputUp() {
    if (joystickType != JoystickType::Fixed) background->GetNode().SetActive(false);
    Joystick::ForceInputUp();
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius) {
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold) {
        // Moves the ring by the excess over the threshold: at magnitude 1.5, threshold 1 and
        // radius 100, that is 50 units. This needs the raw magnitude, so it comes before the base
        // class clamps the input.
        const Vec2 pull = normalised * (magnitude - moveThreshold) * radius;
        background->SetAnchoredPosition(background->AnchoredPosition() + pull);
    }
    Joystick::HandleInput(magnitude, normalised, radius);
}

Vec2 VariableJoystick::ScreenPointToAnchoredPosition(Vec2 point) const {
    // A point that cannot be placed counts as the rectangle's pivot.
    const Vec2 local = ScreenToLocalPoint(GetNode(), point, canvas->GetCamera()).value_or(Vec2(0));
    // Shifts the origin from the rectangle's pivot to the ring's anchor. With pivot 0.5, anchor 0
    // and a width of 800, local x = 0 becomes 400.
    return local + (baseRect->Pivot() - background->AnchorMax()) * baseRect->Size();
}

void VariableJoystick::ListFields(Fields& fields) {
    Joystick::ListFields(fields);
    fields("moveThreshold", moveThreshold);
    fields("joystickType", joystickType);
}

void VariableJoystick::OnCreate() {
    Joystick::OnCreate();
    fixedPosition = background->AnchoredPosition();
    SetMode(joystickType);
}
