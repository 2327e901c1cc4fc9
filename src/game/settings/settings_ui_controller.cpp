/*
 * Works the settings pop-up from a single button, going by the pop-up's own open flag. That flag
 * drops as soon as closing starts, so a press during the closing animation opens it again.
 */
#include "game/settings/settings_ui_controller.h"

namespace Settings::UI {

REGISTER_TYPE(SettingsUiController);

void SettingsUiController::OnSettingsClicked() {
    if (_settingsPopUpUiController->IsOpen())
        _settingsPopUpUiController->CloseSettingsPopUp();
    else
        _settingsPopUpUiController->OpenSettingsPopUp();
}

void SettingsUiController::ListFields(Fields& fields) {
    fields.Inject(_settingsPopUpUiController);
    fields("settingsButton", settingsButton);
}

void SettingsUiController::OnFirstFrame() {
    settingsButton->OnClick.Add(this, &SettingsUiController::OnSettingsClicked);
}

}  // namespace Settings::UI
