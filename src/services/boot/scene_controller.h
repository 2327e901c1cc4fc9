#pragma once

#include "framework/patterns/singleton.h"
#include "services/boot/game_settings.h"

namespace TW::Kessit {

/// Replaces the scene by one of the scene list, and announces that on the bus. `showLoading` has no effect.
class SceneController : public Singleton<SceneController> {
public:
    void LoadMainMenuScene(bool showLoading);
    void LoadGameScene(bool showLoading);
    /// Runs to its end only if this node is kept across scenes.
    Routine StartLoadSceneProcess(std::string sceneName, bool showLoading);

    void OnCreate() override;

private:
    const SceneLoadSettingsSO* sceneLoadSettingsSo = nullptr;
};

}  // namespace TW::Kessit
