#pragma once

#include <string_view>

/// The framework's switches and counters in the key-value store. Nothing is cached.
namespace PlayerPrefKeys {

int ReachedLevel();
void SetReachedLevel(int level);
int CurrentLevel();
void SetCurrentLevel(int level);
int CurrentLeague();
void SetCurrentLeague(int league);

int GetPromptShownCount(std::string_view promptId);
void IncreasePromptShownCount(std::string_view promptId);

bool HasShopOpenedSinceStartTheGame();
void SetHasShopOpenedSinceStartTheGame(bool hasOpened);

bool VibrationState();
/// Switching it on plays a haptic, so that the player feels it.
void SetVibrationState(bool isOn);

/// One switch for sounds and music.
bool AudioState();
void SetAudioState(bool isOn);

}  // namespace PlayerPrefKeys
