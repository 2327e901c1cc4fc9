/*
 * Drives the sample ad SDK with simulated taps and checks which callbacks fire, and in what order.
 * The listeners append words to one shared string, and HeardIn runs the world for some seconds,
 * returns that string and empties it, so an expectation covers what happened since the last call.
 * The full-screen game button is heard as GAME, which reveals whether a tap reached the game or
 * was taken by an ad.
 */
#include "desktop/sdks/sample_ad_sdk.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace desktop {
namespace {

using OutsideSdks::AdMediationSdk;
using enum AdMediationSdk::FullScreenFormat;

/// The game is one button that fills the screen, and its time stands still throughout.
class SampleAds : public testing::Test {
protected:
    SampleAds() {
        world.Load(R"([{"name": "Game", "components": {"Canvas": {}}, "children": [
            {"name": "Control", "components": {"UiRect": {"anchor": "stretch"}, "Image": {}, "Button": {}}}]}])");
        // Loading and watching still have to progress with the scale at 0, so the ads cannot
        // depend on scaled game time.
        Time::SetScale(0);
        Listen(world.At<Button>("Game/Control").OnClick, "GAME");
        ListenToAll(sdk.Interstitial);
        ListenToAll(sdk.Rewarded);
        Listen(sdk.Rewarded.OnRewardReceived, "reward");
        ListenToCommon(sdk.Banner);
        Listen(sdk.Banner.OnExpanded, "expanded");
        Listen(sdk.Banner.OnCollapsed, "collapsed");
    }

    template <class... Args>
    void Listen(Event<Args...>& event, const char* name) {
        // The lambda keeps the pointer and not the text, so `name` must outlive the subscription,
        // as the string literals passed here do.
        event.Add(this, [this, name](Args...) { heard += heard.empty() ? name : std::string(" ") + name; });
    }
    void ListenToCommon(AdMediationSdk::AdCallbacks& ads) {
        Listen(ads.OnLoaded, "loaded");
        Listen(ads.OnLoadFailed, "load-failed");
        Listen(ads.OnClicked, "clicked");
        Listen(ads.OnRevenuePaid, "revenue");
    }
    void ListenToAll(AdMediationSdk::FullScreenCallbacks& ads) {
        ListenToCommon(ads);
        Listen(ads.OnDisplayed, "displayed");
        Listen(ads.OnDisplayFailed, "display-failed");
        Listen(ads.OnHidden, "hidden");
    }

    std::string HeardIn(double seconds) {
        world.Run(seconds);
        return std::exchange(heard, "");
    }
    void Tap(std::string_view path) { support::Tap(world, world.NodeAt(path)); }

    support::TestWorld world;
    // The world is declared first because its services create this object.
    AdMediationSdk& sdk = world.Services().Make<AdMediationSdk, SampleAdSdk>();
    std::string heard;
};

TEST_F(SampleAds, AnInterstitialTakesThePointerFromTheGameUntilItIsClosed) {
    sdk.Load(Interstitial, "unit");
    EXPECT_EQ(HeardIn(1), "loaded");
    support::Finger finger;
    finger.Press(world.NodeAt("Game/Control"));
    world.Step();
    sdk.Show(Interstitial, "unit");
    EXPECT_EQ(HeardIn(1), "displayed revenue");
    // The finger is still down, but the press that began on the game must not go on beneath the
    // ad.
    EXPECT_FALSE(Input::Current().PointerHeld());

    finger.Release();
    // A tap in the corner, off the ad's controls, leaves no word in the result below: the ad
    // covers the whole screen.
    support::Tap(world, Vec2(5, 5));
    Tap("Sample Interstitial/Panel/Button");
    Tap("Sample Interstitial/Close");
    Tap("Game/Control");
    EXPECT_EQ(HeardIn(1), "clicked hidden GAME");
}

TEST_F(SampleAds, ARewardedAdRewardsOnlyWhenWatchedToItsEnd) {
    // The reward is earned somewhere between 4.5 and 5.5 seconds of watching. It is announced on
    // closing, since the 5.5-second run has heard no "reward" before the tap.
    for (const auto& [seconds, ending] : {std::pair{4.5, "hidden"}, {5.5, "reward hidden"}}) {
        sdk.Load(Rewarded, "unit");
        // Plain Run leaves "loaded" in the string for the next HeardIn to return.
        world.Run(1);
        sdk.Show(Rewarded, "unit");
        EXPECT_EQ(HeardIn(seconds), "loaded displayed revenue");
        Tap("Sample Rewarded/Close");
        EXPECT_EQ(HeardIn(1), ending);
    }
}

TEST_F(SampleAds, FailWithoutAUnitWithoutALoadAndOverAnotherAd) {
    sdk.Load(Rewarded, "empty");
    EXPECT_EQ(HeardIn(1), "load-failed");
    sdk.Show(Rewarded, "empty");
    EXPECT_EQ(HeardIn(1), "display-failed");

    sdk.Load(Rewarded, "a");
    sdk.Load(Interstitial, "b");
    world.Run(1);
    sdk.Show(Rewarded, "a");
    sdk.Show(Interstitial, "b");
    EXPECT_EQ(HeardIn(1), "loaded loaded displayed revenue display-failed");
    // Showing an ad uses it up, whereas the one that was refused because another was open stays
    // ready.
    EXPECT_FALSE(sdk.IsReady(Rewarded, "a"));
    EXPECT_TRUE(sdk.IsReady(Interstitial, "b"));
}

TEST_F(SampleAds, TheBannerShowsWhenAskedForAndKeepsToItsStrip) {
    // The request to show comes before the banner exists and has to be remembered until it is
    // created.
    sdk.SetBannerShown("unit", true);
    sdk.CreateBanner("unit", AdMediationSdk::BannerPosition::BottomCenter, {});
    EXPECT_EQ(HeardIn(1), "loaded revenue");
    // Asking again for a banner already on show must not report a second load or revenue.
    sdk.SetBannerShown("unit", true);
    Tap("Sample Banner/Strip/Content/Button");
    Tap("Sample Banner/Strip/Content/Button");
    // The store's controls stay above the lowest 75 pixels of this screen.
    support::Tap(world, Vec2(270, 75));
    EXPECT_EQ(HeardIn(1), "clicked expanded clicked collapsed GAME");

    sdk.SetBannerShown("unit", false);
    world.Step();
    // This point lies low on the screen, where the banner was; once hidden, it no longer takes the
    // tap.
    support::Tap(world, Vec2(270, 30));
    EXPECT_EQ(HeardIn(1), "GAME");
}

}  // namespace
}  // namespace desktop
