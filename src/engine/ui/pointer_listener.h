#pragma once

#include "engine/math/math.h"

namespace engine {

struct PointerEvent {
    int fingerId = 0;
    Vec2 position{};  ///< In screen pixels.
};

/// For components that hear the pointer. A press goes to the top-most graphic that catches it, and from there
/// up to the first node with active listeners. They hear the rest of that touch, wherever it goes.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    /// Follows every press, even when the listener has been switched off meanwhile.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the release, if the finger was lifted on the listener.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

}  // namespace engine
