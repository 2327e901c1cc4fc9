#pragma once

#include <span>
#include <vector>

#include "engine/core/services.h"
#include "engine/math/math.h"

namespace engine {

/// A cancelled touch was taken away from the player, by a loss of focus for one: it ends, but is no click.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger during one frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
    bool overInterface = false;

    bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The fingers on the screen; the mouse is finger 0. The platform or a test queues events at any time, and
/// they are taken in at the start of a frame. Every touch is seen to begin in one frame and to end in a
/// later one, however short it was.
class Input {
public:
    static Input& Current() { return SystemOf<Input>(); }

    void QueuePress(int fingerId, Vec2 position);
    /// While no finger is down, a move only places the pointer, as a hovering mouse does.
    void QueueMove(int fingerId, Vec2 position);
    void QueueRelease(int fingerId, Vec2 position);
    /// Cancels every touch and forgets what is queued; for the loss of focus.
    void CancelTouches();

    /// Takes in the queued events.
    void BeginFrame();

    /// This frame's touches, oldest first, with those that end in it.
    std::span<const Touch> Touches() const { return _touches; }

    /// The primary pointer is the finger that came down on an empty screen.
    bool PointerDown() const;
    /// From the frame of the press up to, but without, the frame of the release.
    bool PointerHeld() const;
    bool PointerUp() const;
    /// Where the primary pointer is, or was last.
    Vec2 PointerPosition() const { return _pointerPosition; }

    /// Notes whether that finger is on a graphic that catches the pointer.
    void SetOverInterface(int fingerId, bool over);

    /// With multi-touch off, a finger that comes down beside another is ignored until it is lifted.
    void SetMultiTouch(bool on) { _multiTouch = on; }

private:
    struct QueuedEvent {
        int fingerId;
        Vec2 position;
        TouchPhase phase;
    };

    /// False when the event has to wait for the next frame.
    bool TakeIn(const QueuedEvent& event);
    const Touch* Primary() const;

    std::vector<QueuedEvent> _queue;
    std::vector<Touch> _touches;
    Vec2 _pointerPosition{};
    bool _firstIsPrimary = false;
    bool _multiTouch = true;
};

}  // namespace engine
