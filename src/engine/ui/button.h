#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

class Image;

/// Raises `OnClick` for a tap on a graphic of its node or below. While held, all of that is drawn smaller and
/// darker; the node itself is not touched, so the game is free to tween it.
///
/// One that is not interactable is dimmed and swallows taps; a disabled one passes them to its parents.
///
/// - `showsPress`: false for a button that should not move, such as the dark layer behind a pop-up.
class Button : public Component, public PointerListener {
public:
    Event<> OnClick;

    void SetInteractable(bool interactable) { _interactable = interactable; }
    Image* GetImage() const;

    /// How it is drawn at this moment of real time.
    float DrawnScale() const;
    float DrawnBrightness() const;

    void ListFields(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override { SetHeld(_interactable && _showsPress); }
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    void OnPointerClick(const PointerEvent&) override;

private:
    void SetHeld(bool isHeld);
    /// 1 while held, and back to 0 soon after.
    float PressDepth() const;

    bool _interactable = true;
    bool _showsPress = true;

    bool _isHeld = false;
    double _restsAt = 0;
};

}  // namespace engine
