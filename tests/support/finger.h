#pragma once

#include "engine/scene/node.h"

namespace support {

/// Touches the screen as a player would. What it does arrives in the world's next frame.
class Finger {
public:
    explicit Finger(int id = 0) : _id(id) {}

    /// The middle of a canvas node's rectangle, in screen pixels.
    static engine::Vec2 PointOn(const engine::Node& node);
    /// Whether it shows, and nothing covers that point.
    static bool CanTouch(const engine::Node& node);

    void Press(engine::Vec2 point);
    void Press(const engine::Node& node) { Press(PointOn(node)); }
    void DragTo(engine::Vec2 point);
    void Release();
    bool IsDown() const { return _isDown; }

    /// Takes two frames: the press arrives in the first, the release and the click in the second.
    void Tap(engine::Vec2 point);
    void Tap(const engine::Node& node) { Tap(PointOn(node)); }

private:
    int _id;
    engine::Vec2 _point{};
    bool _isDown = false;
};

/// Taps, and steps the world through the two frames that this takes.
template <class SteppedWorld, class Where>
void Tap(SteppedWorld& world, const Where& where) {
    Finger().Tap(where);
    world.Step();
    world.Step();
}

}  // namespace support
