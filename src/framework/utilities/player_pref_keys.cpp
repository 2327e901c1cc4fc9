/*
 * Reads and writes progress, prompt counts and settings as integers in one key-value store. Each
 * getter and its setter share a key, and the getter decides what an unset key means. Switches are
 * stored as 0 or 1.
 */
#include "framework/utilities/player_pref_keys.h"

#include "engine/storage/preferences.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/utilities/helper.h"

namespace PlayerPrefKeys {
namespace {

// These strings identify values that players have already saved. Changing one makes its getter
// fall back to the default, as if nothing had been stored.
constexpr std::string_view kReachedLevel = "ReachedLevel";
constexpr std::string_view kCurrentLevel = "CurrentLevel";
constexpr std::string_view kCurrentLeague = "CurrentLeague";
constexpr std::string_view kHasShopOpened = "HasShopOpenedSinceStartTheGame";
constexpr std::string_view kVibrationState = "VibrationState";
constexpr std::string_view kAudioState = "AudioState";

Preferences& Store() {
    return Service<Preferences>();
}

// Gives each prompt a counter of its own: the id "rate" becomes "prompt_shown_count_rate". Ids are
// therefore part of the saved data as well.
std::string PromptKey(std::string_view promptId) {
    return std::string("prompt_shown_count_").append(promptId);
}

}  // namespace

int ReachedLevel() {
    // Levels count from 1, so a new player has reached level 1 before anything is stored.
    return Store().GetInt(kReachedLevel, 1);
}

void SetReachedLevel(int level) {
    Helper::Log("-----> ReachedLevel Set : ", level);
    Store().SetInt(kReachedLevel, level);
}

int CurrentLevel() {
    return Store().GetInt(kCurrentLevel, 1);
}

void SetCurrentLevel(int level) {
    Helper::Log("-----> CurrentLevel Set : ", level);
    Store().SetInt(kCurrentLevel, level);
}

int CurrentLeague() {
    return Store().GetInt(kCurrentLeague);
}

void SetCurrentLeague(int league) {
    Helper::Log("-----> CurrentLeague Set : ", league);
    Store().SetInt(kCurrentLeague, league);
}

int GetPromptShownCount(std::string_view promptId) {
    return Store().GetInt(PromptKey(promptId));
}

void IncreasePromptShownCount(std::string_view promptId) {
    // Reads and then writes the same key, so the count goes up by one per call.
    Store().SetInt(PromptKey(promptId), GetPromptShownCount(promptId) + 1);
}

bool HasShopOpenedSinceStartTheGame() {
    return Store().GetInt(kHasShopOpened) != 0;
}

void SetHasShopOpenedSinceStartTheGame(bool hasOpened) {
    Store().SetInt(kHasShopOpened, hasOpened);
}

bool VibrationState() {
    // The default of 1 means that vibration is on until the player turns it off.
    return Store().GetInt(kVibrationState, 1) == 1;
}

void SetVibrationState(bool isOn) {
    using namespace TW::Kessit::Haptic;
    // Stored before the haptic plays, so that anything reading the switch during playback already
    // finds it on.
    Store().SetInt(kVibrationState, isOn);
    if (isOn) HapticManager::Haptic(HapticType::MediumImpact);
}

bool AudioState() {
    // Sound is likewise on by default.
    return Store().GetInt(kAudioState, 1) == 1;
}

void SetAudioState(bool isOn) {
    Store().SetInt(kAudioState, isOn);
}

}  // namespace PlayerPrefKeys
