#pragma once

#include "framework/prelude.h"

namespace Helper {

/// A routine that calls the action after this much game time, and ends a frame later.
inline Routine InvokeAction(Action action, float delay = 0) {
    co_await Seconds(delay);
    action();
    co_await NextFrame();
}

// Hooks for a developer's breakpoints and traces. In the shipped game they do nothing.

inline void Pause() {}
void Log(const auto&...) {}
void LogWarning(const auto&...) {}
void LogError(const auto&...) {}

}  // namespace Helper
