#pragma once

#include "engine/ui/image.h"
#include "framework/widgets/toggle_ui.h"

namespace Settings::UI {

/// The pop-up with the sound and vibration switches, which are stored and take effect at once.
class SettingsPopUpUiController : public Component {
public:
    /// False from the moment at which it starts to close.
    bool IsOpen() const { return _isOpen; }
    void OpenSettingsPopUp();
    void CloseSettingsPopUp();
    /// Hides it without animation.
    void Close();

    void ToggleMusic();
    void ToggleVibration();

    void ListFields(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Tween Animate(bool opens);

    Node* settingsPopUp = nullptr;
    Image* blackPanelImage = nullptr;
    Node* settingsTransform = nullptr;
    UiHelpers::ToggleUi* musicToggleUi = nullptr;
    UiHelpers::ToggleUi* vibrationToggleUi = nullptr;
    Button* closeButton = nullptr;
    Button* closeButton2 = nullptr;
    bool _isOpen = false;
};

}  // namespace Settings::UI
