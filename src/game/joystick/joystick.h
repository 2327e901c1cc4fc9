#pragma once

#include "engine/ui/pointer_listener.h"
#include "framework/prelude.h"

namespace engine {
class Camera;
class Canvas;
class UiRect;
}  // namespace engine

enum class AxisOptions { Both, Horizontal, Vertical };

constexpr auto EnumNames(AxisOptions) {
    return std::array{"Both", "Horizontal", "Vertical"};
}

/// An on-screen stick: a knob (`handle`) that the pointer drags about within a ring (`background`).
class Joystick : public Component, public PointerListener {
public:
    /// Each axis runs from -1 to 1.
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    float Horizontal() const { return snapX ? SnapFloat(input.x, ::AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, ::AxisOptions::Vertical) : input.y; }

    /// Lets go of the stick; the finger has to be put down anew.
    virtual void ForceInputUp();

    /// How far the knob travels, in radii of the ring.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }
    ::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(::AxisOptions options) { axisOptions = options; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool snaps) { snapX = snaps; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool snaps) { snapY = snaps; }

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { ForceInputUp(); }

    void ListFields(Fields& fields) override;
    void OnCreate() override;

protected:
    virtual void HandleInput(float magnitude, Vec2 normalised, Vec2 radius);

    UiRect* background = nullptr;
    UiRect* baseRect = nullptr;
    Canvas* canvas = nullptr;

private:
    float SnapFloat(float value, ::AxisOptions axis) const;

    float handleRange = 1;
    float deadZone = 0;
    ::AxisOptions axisOptions = ::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    UiRect* handle = nullptr;

    Vec2 input{0};
    bool _isCanDrag = false;
};

class FixedJoystick : public Joystick {};
