#pragma once

#include "game/joystick/joystick.h"

enum class JoystickType {
    Fixed,
    Floating,  ///< Appears under the finger.
    Dynamic,   ///< Appears under the finger, and is dragged along by it.
};

constexpr auto EnumNames(JoystickType) {
    return std::array{"Fixed", "Floating", "Dynamic"};
}

/// The stick that steers the player.
class VariableJoystick : public Joystick {
public:
    void SetMode(JoystickType type);
    /// Beyond this many radii, a dynamic ring follows the finger.
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float threshold) { moveThreshold = std::abs(threshold); }

    void ForceInputUp() override;
    void OnPointerDown(const PointerEvent& pointer) override;

    void ListFields(Fields& fields) override;
    void OnCreate() override;

protected:
    void HandleInput(float magnitude, Vec2 normalised, Vec2 radius) override;

private:
    Vec2 ScreenPointToAnchoredPosition(Vec2 point) const;

    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    Vec2 fixedPosition{0};
};
