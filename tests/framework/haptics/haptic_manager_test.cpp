/*
 * Drives the static haptic calls and the stored player settings in a test world, whose device
 * records the presets played and whose preferences hold the stored values.
 */
#include "framework/haptics/haptic_manager.h"

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "framework/utilities/player_pref_keys.h"
#include "support/test_world.h"

namespace {

using namespace TW::Kessit::Haptic;
using testing::ElementsAre;

TEST(Haptics, FollowTheSwitchAndAreSpacedInRealTime) {
    support::TestWorld world;
    world.Load(R"([{"name": "Haptics", "components": {"HapticManager": {}}}])");
    // Game time stands still from here on, so spacing between haptics can run out only in real
    // time.
    Time::SetScale(0);
    world.Run(0.1);

    world.preferences.SetInt("VibrationState", 2);
    HapticManager::Haptic(HapticType::Failure);
    PlayerPrefKeys::SetVibrationState(true);
    world.Step();
    world.Step();
    HapticManager::Haptic(HapticType::Warning);
    world.Step();
    HapticManager::StackHaptic();

    HapticManager::isContinuousHapticContinue = true;
    world.Run(0.9);
    HapticManager::Haptic(HapticType::Warning);
    world.Run(0.2);
    // About 1.1 seconds after the flag was set, this request gives the last preset in the list.
    HapticManager::Haptic(HapticType::Success);

    EXPECT_THAT(world.device.haptics,
                ElementsAre(HapticPreset::MediumImpact, HapticPreset::SoftImpact, HapticPreset::Success));
}

TEST(PlayerPrefKeys, UseTheirStoredNamesAndDefaults) {
    support::TestWorld world;
    // Nothing is stored yet, so both answers are defaults.
    EXPECT_TRUE(PlayerPrefKeys::AudioState());
    EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 1);

    // A stored 2 must read as true, not just a 1.
    world.preferences.SetInt("HasShopOpenedSinceStartTheGame", 2);
    EXPECT_TRUE(PlayerPrefKeys::HasShopOpenedSinceStartTheGame());
    PlayerPrefKeys::IncreasePromptShownCount("rate");
    PlayerPrefKeys::IncreasePromptShownCount("rate");
    EXPECT_EQ(world.preferences.GetInt("prompt_shown_count_rate"), 2);
}

}  // namespace
