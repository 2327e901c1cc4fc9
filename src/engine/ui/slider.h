#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Shows a value from 0 to 1 by the place of a knob, from the left end of the knob's parent to the right.
/// The knob is anchored and pivoted at the centre.
///
///     "Slider": {"knob": "Knob"}
class Slider : public Component {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    Tween TweenValue(float to, float duration);

    void ListFields(Fields& fields) override;
    void OnCreate() override { SetValue(_value); }

private:
    UiRect* _knob = nullptr;
    float _value = 0;
};

}  // namespace engine
