/*
 * Translates SDL mouse and touch events into presses, moves and releases queued on an Input. Both
 * kinds are turned into screen positions measured from the bottom left. A finger also gets a small
 * id from a table that lasts between calls, and holds it from its press to its release.
 */
#include "desktop/window/pointer_events.h"

#include <array>
#include <optional>

#include <SDL_events.h>

#include "engine/input/input.h"

namespace desktop {
namespace {

using engine::Vec2;

constexpr int kMouseFinger = 0;

/// SDL's ids of the fingers that are down. The engine's id of a finger is its place here, so the first one is
/// 0.
std::array<std::optional<SDL_FingerID>, 10> fingers;

void QueueFingerEvent(const SDL_TouchFingerEvent& event, Vec2 position, engine::Input& input) {
    // A press takes the first free place, while moves and releases look for the place that holds
    // their id. If 0 is lifted while 1 is down, the next press gets 0 and the other finger stays
    // 1. An eleventh finger finds no place, so its press is dropped.
    const auto place = std::ranges::find_if(fingers, [&](const std::optional<SDL_FingerID>& finger) {
        return event.type == SDL_FINGERDOWN ? !finger : finger == event.fingerId;
    });
    if (place == fingers.end()) return;

    const int id = static_cast<int>(place - fingers.begin());
    if (event.type == SDL_FINGERDOWN) {
        *place = event.fingerId;
        input.QueuePress(id, position);
    } else if (event.type == SDL_FINGERUP) {
        place->reset();
        input.QueueRelease(id, position);
    } else {
        input.QueueMove(id, position);
    }
}

}  // namespace

void QueuePointerEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize, engine::Input& input) {
    const auto onScreen = [&](Vec2 fromTopLeft) {
        return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * screenSize;
    };
    const auto mouseAt = [&](const auto& mouse) {
        // The half aims at the pixel's centre: with a 400 by 300 window and an 800 by 600 screen,
        // mouse (0, 0) becomes (1, 599).
        return onScreen((Vec2(mouse.x, mouse.y) + 0.5f) / windowSize);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.QueuePress(kMouseFinger, mouseAt(event.button));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.QueueRelease(kMouseFinger, mouseAt(event.button));
            break;
        // Motion is passed on whether or not the button is held.
        case SDL_MOUSEMOTION: input.QueueMove(kMouseFinger, mouseAt(event.motion)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            QueueFingerEvent(event.tfinger, onScreen({event.tfinger.x, event.tfinger.y}), input);
            break;
        default: break;
    }
}

}  // namespace desktop
