#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

/// The names of the game's scenes.
class SceneLoadSettingsSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    std::string splashScene;
    std::string mainMenuScene;
    std::string tutorialScene;
    std::string gameScene;
    std::vector<std::string> otherScenes;
};

namespace TW::Kessit {

/// What sets one build of the game apart from another.
class GameSettingsSO : public DataAsset {
public:
    bool IsDebugBuild() const { return isDebugBuild; }

    void ListFields(Fields& fields) override;

    std::string TemplateVersion = "v0.1.4";
    SceneLoadSettingsSO* SelectedSceneLoadSettings = nullptr;
    bool isDebugBuild = false;
};

struct GameSettings {
    static constexpr std::string_view SETTINGSFILEPATH = "GameSettings";

    /// These two give null when the asset is missing.
    static GameSettingsSO* GameSettingsSo();
    static SceneLoadSettingsSO* SelectedSceneLoadSettings();
    static void SetSelectedSceneLoadSettings(SceneLoadSettingsSO* scenes);
};

}  // namespace TW::Kessit
