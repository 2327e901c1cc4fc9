/*
 * Maps a value, clamped to 0 to 1, to the horizontal place of a knob.
 */
#include "engine/ui/slider.h"

#include "engine/assets/fields.h"

namespace engine {

REGISTER_TYPE(Slider);

void Slider::ListFields(Fields& fields) {
    fields("knob", _knob);
}

void Slider::SetValue(float value) {
    _value = Clamp01(value);
    // The knob stays within its parent: widths 300 and 40 leave 260 of travel, so 0.75 puts it 65
    // right of the middle.
    const float travel = UiRect::BoundsOf(_knob->GetNode().Parent()).width - _knob->Size().x;
    _knob->SetAnchoredPosition({(_value - 0.5f) * travel, _knob->AnchoredPosition().y});
}

Tween Slider::TweenValue(float to, float duration) {
    return engine::TweenValue(
        *this, [this] { return Value(); }, [this](float value) { SetValue(value); }, to, duration);
}

}  // namespace engine
