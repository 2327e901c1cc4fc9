#pragma once

#include "framework/events/payload.h"

namespace GameEventSystem {

/// The hub's events of finger and joystick.
struct GameInputEvents {
    /// Vec2 position in pixels, bool isOverUi
    static inline PayloadEvent OnFingerDown;
    static inline PayloadEvent OnFingerUp;
    static inline PayloadEvent OnFinger;
    /// float deltaX, float deltaY
    static inline PayloadEvent OnDrag;

    static inline PayloadEvent OnJoystickInputStarted;
    static inline PayloadEvent OnJoystickInputEnded;
    static inline PayloadEvent OnForceJoystickUp;
};

}  // namespace GameEventSystem

using GameEventSystem::GameInputEvents;
