/*
 * Names the stored fields of two assets, the scene list and the build settings, and gives the rest
 * of the game static access to them. The settings point to the scene list in use, so a reader goes
 * through the settings to reach it.
 */
#include "services/boot/game_settings.h"

REGISTER_TYPE(SceneLoadSettingsSO);

void SceneLoadSettingsSO::ListFields(Fields& fields) {
    fields("splashScene", splashScene);
    fields.Required("mainMenuScene", mainMenuScene);
    fields("tutorialScene", tutorialScene);
    fields("gameScene", gameScene);
    fields("otherScenes", otherScenes);
}

namespace TW::Kessit {

REGISTER_TYPE(GameSettingsSO);

void GameSettingsSO::ListFields(Fields& fields) {
    fields("TemplateVersion", TemplateVersion);
    fields("SelectedSceneLoadSettings", SelectedSceneLoadSettings);
    fields("isDebugBuild", isDebugBuild);
}

GameSettingsSO* GameSettings::GameSettingsSo() {
    return FindDataAsset<GameSettingsSO>(SETTINGSFILEPATH);
}

// Null has two causes here: there is no settings asset, or it has no scene list selected.
SceneLoadSettingsSO* GameSettings::SelectedSceneLoadSettings() {
    const GameSettingsSO* settings = GameSettingsSo();
    return settings ? settings->SelectedSceneLoadSettings : nullptr;
}

// Changes the loaded settings object; nothing here writes it to a file.
void GameSettings::SetSelectedSceneLoadSettings(SceneLoadSettingsSO* scenes) {
    LoadAsset<GameSettingsSO>(SETTINGSFILEPATH).SelectedSceneLoadSettings = scenes;
}

}  // namespace TW::Kessit
