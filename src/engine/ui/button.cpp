/*
 * Derives the pressed look from the held flag and the clock whenever it is asked for, so nothing
 * has to be updated each frame.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kDimmed = 0.86f;
constexpr float kRiseSeconds = 0.14f;

}  // namespace

REGISTER_TYPE(Button);

void Button::ListFields(Fields& fields) {
    fields("showsPress", _showsPress);
}

Image* Button::GetImage() const {
    return GetNode().Get<Image>();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (_interactable) OnClick();
}

void Button::SetHeld(bool isHeld) {
    // The rise is timed from the release of a held button; an up without a hold starts none.
    if (std::exchange(_isHeld, isHeld)) _restsAt = Time::RealNow() + kRiseSeconds;
}

float Button::PressDepth() const {
    if (_isHeld) return 1;
    // Halfway through the rise `left` is 0.5 and the depth 0.25, which gives a scale of 0.98.
    const float left = Clamp01(static_cast<float>(_restsAt - Time::RealNow()) / kRiseSeconds);
    return left * left;
}

float Button::DrawnScale() const {
    return Lerp(1.f, kPressedScale, PressDepth());
}

float Button::DrawnBrightness() const {
    return _interactable ? Lerp(1.f, kDimmed, PressDepth()) : kDimmed;
}

}  // namespace engine
