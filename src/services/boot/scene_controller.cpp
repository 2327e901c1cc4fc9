/*
 * Looks up the selected scene list at creation, and then loads scenes from it in a routine.
 * Publishes a start event, loads in the background, lets the new scene take over once it is ready,
 * and publishes a completion event.
 */
#include "services/boot/scene_controller.h"

#include "framework/events/game_event_manager.h"

namespace TW::Kessit {

REGISTER_TYPE(SceneController);

void SceneController::LoadMainMenuScene(bool showLoading) {
    StartRoutine(StartLoadSceneProcess(sceneLoadSettingsSo->mainMenuScene, showLoading));
}

void SceneController::LoadGameScene(bool showLoading) {
    StartRoutine(StartLoadSceneProcess(sceneLoadSettingsSo->gameScene, showLoading));
}

// The name is taken by value because the routine is still running after its caller has returned.
Routine SceneController::StartLoadSceneProcess(std::string sceneName, bool /*showLoading*/) {
    using Channel = GameEvent::System;
    GameEventManager::Publish<Channel>(Channel::ONSCENELOADINGSTART, nullptr);
    co_await NextFrame();

    const std::shared_ptr<SceneLoad> load = Scene::Current().LoadAsync(std::move(sceneName));
    // Holds the finished scene back, so that the cached tweens are cleared before it takes over.
    load->allowActivation = false;
    while (!load->isDone) {
        if (load->progress >= SceneLoad::kReady) {
            ClearCachedTweens();
            load->allowActivation = true;
        }
        co_await NextFrame();
    }

    co_await NextFrame();
    GameEventManager::Publish<Channel>(Channel::ONSCENELOADINGCOMPLETED, nullptr);
}

void SceneController::OnCreate() {
    sceneLoadSettingsSo = GameSettings::SelectedSceneLoadSettings();
    // The load methods use this pointer unchecked, so its absence has to stop the game here.
    if (!sceneLoadSettingsSo)
        throw ContentError(DataAsset::FileOf(GameSettings::SETTINGSFILEPATH) + " is missing");
}

}  // namespace TW::Kessit
