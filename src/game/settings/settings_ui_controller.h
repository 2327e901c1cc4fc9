#pragma once

#include "game/settings/settings_pop_up_ui_controller.h"

namespace Settings::UI {

/// The button that opens the settings pop-up, or closes it when it is open.
class SettingsUiController : public Component {
public:
    void OnSettingsClicked();

    void ListFields(Fields& fields) override;
    void OnFirstFrame() override;

private:
    SettingsPopUpUiController* _settingsPopUpUiController = nullptr;
    Button* settingsButton = nullptr;
};

}  // namespace Settings::UI
