/*
 * Keeps the on/off state, swaps the two visuals and moves the slider, with a jump on load and a
 * slide on a tap.
 */
#include "framework/widgets/toggle_ui.h"

namespace UiHelpers {

REGISTER_TYPE(ToggleUi);

void ToggleUi::ToggleVisualOnLoad(bool isOn) {
    Show(isOn);
    slider->SetValue(isOn ? 1 : 0);
}

void ToggleUi::Toggle() {
    ToggleEvent();
    // Flips `_isOn` as well, so the next line reads the new state: from off, the slider goes to 1.
    Show(!_isOn);
    slider->TweenValue(_isOn ? 1 : 0, 0.25f);
}

void ToggleUi::ListFields(Fields& fields) {
    fields("button", button);
    fields("slider", slider);
    fields("onVisual", onVisual);
    fields("offVisual", offVisual);
}

void ToggleUi::Show(bool isOn) {
    _isOn = isOn;
    onVisual->SetActive(isOn);
    offVisual->SetActive(!isOn);
}

}  // namespace UiHelpers
