#pragma once

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "framework/prelude.h"

namespace UiHelpers {

/// An on/off switch with a sliding knob.
class ToggleUi : public Component {
public:
    /// Shows a state at once, and raises nothing.
    void ToggleVisualOnLoad(bool isOn);
    void Toggle();

    void ListFields(Fields& fields) override;
    void OnFirstFrame() override { button->OnClick.Add(this, &ToggleUi::Toggle); }

    /// Raised on every tap, before the switch changes.
    Event<> ToggleEvent;

private:
    void Show(bool isOn);

    Button* button = nullptr;
    Slider* slider = nullptr;
    Node* onVisual = nullptr;
    Node* offVisual = nullptr;
    bool _isOn = false;
};

}  // namespace UiHelpers
