#pragma once

#include "engine/math/math.h"

union SDL_Event;

namespace engine {
class Input;
}

namespace desktop {

/// Passes a finger's or the left mouse button's event on as a touch; other events are ignored. On a dense
/// display the window's size, in which the mouse moves, is less than the screen's.
void QueuePointerEvent(const SDL_Event& event, engine::Vec2 windowSize, engine::Vec2 screenSize,
                       engine::Input& input);

}  // namespace desktop
