/*
 * Opens and closes the settings pop-up with a scale tween and stores its two switches. Both
 * directions run through Animate, which changes the open flag and the black panel at once, while
 * the pop-up's node stays active until the closing tween completes. A pop-up that is still
 * shrinking therefore already counts as closed.
 */
#include "game/settings/settings_pop_up_ui_controller.h"

#include "framework/utilities/player_pref_keys.h"
#include "game/events/game_events.h"

namespace Settings::UI {
namespace {

constexpr float kScaleSeconds = 0.32f;

void PlayClick() {
    Invoke(GameEvents::OnPlayAudio, AudioSystem::CustomAudioType::Click);
}

}  // namespace

REGISTER_TYPE(SettingsPopUpUiController);

void SettingsPopUpUiController::OpenSettingsPopUp() {
    // One that is still closing turns round from where it is.
    if (!settingsPopUp->IsActiveSelf()) settingsTransform->SetLocalScale(kZero);
    settingsPopUp->SetActive(true);
    Animate(true);
}

void SettingsPopUpUiController::CloseSettingsPopUp() {
    Animate(false).OnComplete([this] { Close(); });
}

void SettingsPopUpUiController::Close() {
    _isOpen = false;
    settingsPopUp->SetActive(false);
}

void SettingsPopUpUiController::ToggleMusic() {
    // Stored first, so that the click is heard only when sound comes on.
    PlayerPrefKeys::SetAudioState(!PlayerPrefKeys::AudioState());
    PlayClick();
    // The event carries no value; the new state has been stored by now, so listeners can read it
    // from there.
    Invoke(GameEvents::OnMusicOptionToggled);
}

void SettingsPopUpUiController::ToggleVibration() {
    PlayerPrefKeys::SetVibrationState(!PlayerPrefKeys::VibrationState());
    PlayClick();
}

void SettingsPopUpUiController::ListFields(Fields& fields) {
    fields("settingsPopUp", settingsPopUp);
    fields("blackPanelImage", blackPanelImage);
    fields("settingsTransform", settingsTransform);
    fields("musicToggleUi", musicToggleUi);
    fields("vibrationToggleUi", vibrationToggleUi);
    fields("closeButton", closeButton);
    fields("closeButton2", closeButton2);
}

void SettingsPopUpUiController::OnFirstFrame() {
    // The switches show their stored states before the handlers are added, so no handler can run
    // and flip a setting while they are being set up.
    musicToggleUi->ToggleVisualOnLoad(PlayerPrefKeys::AudioState());
    vibrationToggleUi->ToggleVisualOnLoad(PlayerPrefKeys::VibrationState());
    musicToggleUi->ToggleEvent.Add(this, &SettingsPopUpUiController::ToggleMusic);
    vibrationToggleUi->ToggleEvent.Add(this, &SettingsPopUpUiController::ToggleVibration);
    for (Button* button : {closeButton, closeButton2})
        button->OnClick.Add(this, &SettingsPopUpUiController::CloseSettingsPopUp);
}

Tween SettingsPopUpUiController::Animate(bool opens) {
    PlayClick();
    _isOpen = opens;
    blackPanelImage->SetEnabled(opens);
    // Without this, a closing tween would run on against the opening one, and its callback would
    // hide a pop-up that has just been reopened.
    KillTweens(*settingsTransform);
    return settingsTransform->TweenScale(opens ? kOne : kZero, kScaleSeconds).TieTo(*this);
}

}  // namespace Settings::UI
