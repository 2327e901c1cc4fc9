/*
 * Drives the ad start-up and handlers on a scripted SDK and compares the calls made to it, the
 * events posted to the backend and the outcomes told to the game. The tests play the SDK's side of
 * an ad themselves by firing callbacks such as `OnHidden`. Taking calls or events empties the
 * record, so a check covers what happened since the last one. The final test needs no ad start-up
 * and runs in a bare world.
 */
#include <fmt/format.h>

#include "ads_fixture.h"
#include "backend/remote_configs.h"
#include "engine/ui/text.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_configs.h"
#include "services/sdks/attribution_sdk.h"

namespace TWKessit {
namespace {

using namespace TW::Kessit;
using OutsideSdks::AttributionSdk;
using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public AdsFixture {
protected:
    // Outcomes are appended, so a request that ended twice would read "success fail ".
    void AskForRewarded() {
        Rewarded()
            .OnSuccess([this] { outcomes += "success "; })
            .OnFail([this] { outcomes += "fail "; })
            .ShowRewarded("gift");
    }
    bool SaysNotReady() {
        const Text* message = world.NodeAt("Messages").GetInChildren<Text>();
        return message && message->GetText() == "Ad Is Not Ready";
    }

    std::string outcomes;
};

TEST_F(Ads, StartAfterTheBackendWithItsUserAndConsent) {
    Boot();
    EXPECT_THAT(sdk.calls, ElementsAre("do not sell true", "age restricted false", "consent true",
                                       "user user", "key sample-key", "initialize", "load sample-rewarded",
                                       "load sample-interstitial", "create sample-banner"));
    EXPECT_TRUE(sdk.isBannerShown);
    EXPECT_EQ(AdManager::Instance()->rwStatusHandler->RwStatus(), RWStatus::Available);
}

TEST_F(Ads, NeverStartUnlessTheConfigurationEnablesThem) {
    GameConfigsSO::GetGameConfigsSO().IsAdEnabled = false;
    Boot();
    // The privacy settings reach the SDK even so; the user, the key and what follows them do not.
    EXPECT_THAT(sdk.calls, ElementsAre("do not sell true", "age restricted false", "consent true"));
}

TEST_F(Ads, EitherStoredSwitchKeepsTheBannerAndInterstitialsAway) {
    // Set before the boot, which would otherwise bring up the banner.
    AdConfig::SetIsAdsEnable(false);
    BootQuietly();
    // The first round has ads off and debug off, the second ads on and debug on. One switch is in
    // the way each time, and that must be enough.
    for (const bool isDebug : {false, true}) {
        world.preferences.SetInt("IsAdsEnable", isDebug);
        world.preferences.SetInt("IsDebugAdsEnable", isDebug);
        AdManager::Instance()->BannerHandler->StartBanner();
        Inter().ShowInterstitial();
        EXPECT_FALSE(world.RunUntil([this] { return sdk.isBannerShown; }, 2));
        EXPECT_THAT(sdk.calls, IsEmpty());
        EXPECT_THAT(TakeEvents(), IsEmpty());
    }

    // The debug switch is still on from the second round.
    AskForRewarded();
    EXPECT_EQ(outcomes, "success ") << "debug ads reward at once";
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    BootQuietly();
    const auto secondsToRetry = [this] {
        sdk.calls.clear();
        const double start = Time::Now();
        // Two calls, as the interstitial and the rewarded ad retry side by side. The limit of 100
        // seconds lies above the longest wait.
        EXPECT_TRUE(world.RunUntil([this] { return sdk.calls.size() == 2; }, 100));
        return std::lround(Time::Now() - start);
    };
    const auto failBoth = [this] {
        sdk.failsToLoad = true;
        world.At<AdMediationManager>("Ads").LoadInterstitial();
        world.At<AdMediationManager>("Ads").LoadRewardedAd();
    };

    failBoth();
    for (const int seconds : {2, 4, 8, 16, 32, 64}) EXPECT_EQ(secondsToRetry(), seconds);
    sdk.failsToLoad = false;
    // The sixth retry failed too, so this wait began before loads worked again, and it is 64
    // rather than 128: the doubling has stopped. The success then puts the next failure back to 2
    // seconds.
    EXPECT_EQ(secondsToRetry(), 64);
    world.Run(1);
    failBoth();
    EXPECT_EQ(secondsToRetry(), 2);
}

const auto kInterstitialEvents =
    ElementsAre(R"(interstitial {"type": "tapped","count": "0"})",
                R"(interstitial {"type": "completed","count": "0"})", R"(journey-start {"level": "1"})");

TEST_F(Ads, AnInterstitialStopsGameTimeUntilItIsClosed) {
    BootQuietly();
    Inter().ShowInterstitial();
    world.Run(1);
    EXPECT_EQ(Time::Delta(), 0);
    sdk.Interstitial.OnHidden();
    EXPECT_THAT(TakeEvents(), kInterstitialEvents);
    EXPECT_GT(Time::Delta(), 0);
    EXPECT_THAT(sdk.TakeCalls(), ElementsAre("show sample-interstitial", "load sample-interstitial"));
    EXPECT_FALSE(SaysNotReady());

    // An ad that fails to display posts nothing, yet another load follows.
    sdk.failsToDisplay = true;
    Inter().ShowInterstitial();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(sdk.calls, ElementsAre("show sample-interstitial", "load sample-interstitial"));
}

TEST_F(Ads, AnInterstitialThatIsNotReadyCountsAsWatched) {
    // Set before the boot, so that its own first load already fails.
    sdk.failsToLoad = true;
    BootQuietly();
    Inter().ShowInterstitial();
    EXPECT_THAT(TakeEvents(), kInterstitialEvents);
    EXPECT_TRUE(SaysNotReady());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ads, ARewardedAdHasOneOutcomeAndIsLoadedAgain) {
    BootQuietly();
    // The count is a stored total that carries over from case to case: the first ad is tapped at 0
    // and completed at 1, and the two failures leave it at 1.
    const struct {
        bool displays, rewards;
        const char *outcome, *type;
        int countBefore, countAfter;
    } cases[] = {
        {true, true, "success ", "completed", 0, 1},
        {true, false, "fail ", "failed", 1, 1},
        {false, false, "fail ", "failed", 1, 1},
    };
    const auto event = [](const char* type, int count) {
        return fmt::format(R"(rewarded {{"type": "{}","count": "{}","rewarded_name": "gift"}})", type, count);
    };
    for (const auto& c : cases) {
        sdk.failsToDisplay = !c.displays;
        AskForRewarded();
        // Asked while the first request is still open. It must neither take over the callbacks nor
        // reach the SDK or the backend, so the lists below show a single ad.
        Rewarded().OnSuccess([] { FAIL(); }).ShowRewarded("a second one");
        world.Run(1);
        EXPECT_EQ(Time::Scale(), c.displays ? 0 : 1);
        // The reward comes before the ad is hidden; hiding without it counts as a failure.
        if (c.rewards) sdk.Rewarded.OnRewardReceived();
        if (c.displays) sdk.Rewarded.OnHidden();

        EXPECT_EQ(std::exchange(outcomes, ""), c.outcome);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(sdk.TakeCalls(), ElementsAre("show sample-rewarded", "load sample-rewarded"));
        EXPECT_THAT(TakeEvents(), ElementsAre(event("tapped", c.countBefore), event(c.type, c.countAfter)));
    }
    EXPECT_EQ(world.preferences.GetInt("TotalWatchedRewardedCount"), 1);
}

TEST_F(Ads, ARewardedAdThatHasGoneSinceTheLastPollFails) {
    BootQuietly();
    sdk.failsToLoad = true;
    world.At<AdMediationManager>("Ads").LoadRewardedAd();
    // Asked with no frame in between, so the status from the boot has not been polled again.
    AskForRewarded();
    EXPECT_EQ(outcomes, "fail ");
    EXPECT_TRUE(SaysNotReady());
}

// Keeps a report as one line of text. The mediation argument is dropped and so goes unchecked.
struct FakeAttribution : AttributionSdk {
    std::vector<std::string> reports;

    void LogAdRevenue(std::string_view network, Mediation, double revenue, std::string_view currency,
                      const Details& details) override {
        std::string& report = reports.emplace_back(fmt::format("{} {} {}", network, revenue, currency));
        for (const auto& [key, value] : details) report += fmt::format(" {}={}", key, value);
    }
};

TEST_F(Ads, RevenueGoesToTheBackendAndWithBothSwitchesToAttribution) {
    const auto& attribution = world.Services().Make<AttributionSdk, FakeAttribution>();
    BootQuietly();
    const OutsideSdks::AdInfo info{"unit", "net",  "WIDE", "exact",
                                   "dsp",  0.0125, "shop", {"fall", "trial", 42}};
    // The four settings of the two switches, each with another kind of ad. Every one posts to the
    // backend, but just the last reaches attribution, hence the single report at the end.
    const struct {
        OutsideSdks::AdMediationSdk::AdCallbacks& ads;
        bool isDebugBuild, isMmpActive;
    } cases[] = {{sdk.Interstitial, false, false},
                 {sdk.Rewarded, false, true},
                 {sdk.AppOpen, true, false},
                 {sdk.Banner, true, true}};
    for (const auto& c : cases) {
        GameSettings::GameSettingsSo()->isDebugBuild = c.isDebugBuild;
        GameConfigsSO::GetGameConfigsSO().IsMmpActive = c.isMmpActive;
        c.ads.OnRevenuePaid("id", info);
        EXPECT_THAT(
            TakePosted({"type", "rev_data", "custom_data"}),
            ElementsAre(R"(ad_impression {"mediation": "scripted","sdk_version": "2.5","unit": "unit",)"
                        R"("unit_id": "id","network": "net","format": "WIDE","precision": "exact",)"
                        R"("name": "dsp","revenue": "0.0125"} {"waterfall_name": "fall",)"
                        R"("waterfall_test_name": "trial","waterfall_latency_millis": "42"})"));
    }
    // The format and unit name come from the callbacks that fired and their "id", not from "WIDE"
    // and "unit" in `info`.
    EXPECT_THAT(attribution.reports, ElementsAre("net 0.0125 USD ad_format=banner ad_platform=scripted "
                                                 "ad_source=net ad_unit_name=id precision=exact"));
}

TEST(AdConfigs, RemoteValuesOverrideTheGivenOnesUnlessTheyAreZero) {
    using DrennicSDK::AdConfigs;
    support::TestWorld world;
    // Remote values are strings: "12.5" replaces the given 30, while "0" leaves the given 3.
    DrennicSDK::RemoteConfigs::Shared().remoteConfigData = {{"time_interval", "12.5"},
                                                            {"level_frequency", "0"}};
    AdConfigs::SetAdConfigs(R"({"interstitial_logic": {"time_interval": 30, "level_frequency": 3}})");
    // Text that does not parse logs one error and leaves the earlier values in force.
    AdConfigs::SetAdConfigs("{broken");
    EXPECT_EQ(world.TakeErrors().size(), 1u);
    EXPECT_EQ(AdConfigs::interLogic().time_interval, 12.5);
    EXPECT_EQ(AdConfigs::interLogic().level_frequency, 3);
}

}  // namespace
}  // namespace TWKessit
