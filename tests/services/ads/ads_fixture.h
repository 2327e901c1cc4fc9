/*
 * Prepares a start-up with ads on, and leaves `Boot` to the tests so that they can change settings
 * first. `BootQuietly` throws away the SDK calls and events of the start-up, for tests that look
 * at what comes later.
 */
#pragma once

#include "../../backend/sdk_fixture.h"
#include "services/ads/ad_manager.h"
#include "services/boot/game_configs_so.h"
#include "services/boot/game_settings.h"
#include "services/journeys/user_journey_reporter.h"
#include "support/scripted_ad_sdk.h"

namespace TWKessit {

/// The start-up with ads enabled, a scripted ad SDK, and an empty scene to go on to.
class AdsFixture : public DrennicSDK::SdkFixture {
protected:
    AdsFixture() {
        world.Services().Bind<DrennicSDK::DrennicController>(plugin);
        world.AddFile("scenes/empty.json", "{}");
        TW::Kessit::GameSettings::SelectedSceneLoadSettings()->mainMenuScene = "empty";
        TW::Kessit::GameConfigsSO::GetGameConfigsSO().IsAdEnabled = true;
    }

    void Boot() {
        world.LoadScene("services_startup");
        ASSERT_TRUE(world.RunUntil([] { return Scene::Current().Name() == "empty"; }));
    }
    void BootQuietly() {
        Boot();
        TakeEvents();
        sdk.calls.clear();
    }
    std::vector<std::string> TakeEvents() { return TakePosted({"type", "custom_data"}); }

    static InterHandler& Inter() { return AdManager::Instance()->InterHandler; }
    static RewardedVideoHandler& Rewarded() { return *AdManager::Instance()->RewardedVideoHandler; }

    // Made by the member initialiser, after the base class and before the constructor body, so it
    // is among the services before a test boots.
    support::ScriptedAdSdk& sdk =
        world.Services().Make<OutsideSdks::AdMediationSdk, support::ScriptedAdSdk>();
};

}  // namespace TWKessit
