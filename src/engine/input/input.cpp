/*
 * Turns queued finger events into one touch state per frame. `BeginFrame` drops the touches that
 * ended, makes the rest stationary, then takes in events in order until one has to wait. The
 * pointer queries read the front touch while `_firstIsPrimary` holds.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::QueuePress(int fingerId, Vec2 position) {
    _queue.push_back({fingerId, position, TouchPhase::Began});
}

void Input::QueueMove(int fingerId, Vec2 position) {
    _queue.push_back({fingerId, position, TouchPhase::Moved});
}

void Input::QueueRelease(int fingerId, Vec2 position) {
    _queue.push_back({fingerId, position, TouchPhase::Ended});
}

void Input::CancelTouches() {
    // A press still in the queue vanishes unseen; touches already taken in get their cancellation
    // at the next `BeginFrame`.
    _queue.clear();
    for (const Touch& touch : _touches)
        if (!touch.HasEnded()) _queue.push_back({touch.fingerId, touch.position, TouchPhase::Cancelled});
}

void Input::BeginFrame() {
    // Has to precede the erasing, after which the front touch would be another finger.
    if (PointerUp()) _firstIsPrimary = false;
    std::erase_if(_touches, [](const Touch& touch) { return touch.HasEnded(); });
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;

    // A waiting event also holds back those behind it, which keeps their order. Of a press, move
    // and release queued together, the press is taken in now, the other two next frame.
    auto waiting = _queue.begin();
    while (waiting != _queue.end() && TakeIn(*waiting)) ++waiting;
    _queue.erase(_queue.begin(), waiting);

    if (const Touch* primary = Primary()) _pointerPosition = primary->position;
}

bool Input::TakeIn(const QueuedEvent& event) {
    const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch != _touches.end()) {
        // The game has yet to see this beginning or end.
        if (touch->phase == TouchPhase::Began || touch->HasEnded()) return false;
        touch->position = event.position;
        // A second press of a finger that is already down counts as a move.
        touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        return true;
    }

    if (event.phase != TouchPhase::Began) {
        if (_touches.empty()) _pointerPosition = event.position;
        return true;
    }

    if (_touches.empty()) {
        _firstIsPrimary = true;
    } else if (std::ranges::all_of(_touches, &Touch::HasEnded)) {
        // The screen is empty in the next frame, and this finger the primary one.
        return false;
    } else if (!_multiTouch) {
        // The press is used up without a touch, so the finger's later moves and release find none
        // and are dropped.
        return true;
    }
    _touches.push_back({event.fingerId, event.position});
    return true;
}

const Touch* Input::Primary() const {
    return _firstIsPrimary ? &_touches.front() : nullptr;
}

bool Input::PointerDown() const {
    return Primary() && Primary()->phase == TouchPhase::Began;
}

bool Input::PointerHeld() const {
    return Primary() && !Primary()->HasEnded();
}

bool Input::PointerUp() const {
    return Primary() && Primary()->HasEnded();
}

void Input::SetOverInterface(int fingerId, bool over) {
    const auto touch = std::ranges::find(_touches, fingerId, &Touch::fingerId);
    if (touch != _touches.end()) touch->overInterface = over;
}

}  // namespace engine
