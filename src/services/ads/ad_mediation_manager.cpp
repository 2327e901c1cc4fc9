/*
 * Drives the mediation SDK and turns its callbacks into the game's events. `OnCreate` subscribes
 * to the SDK, and `Init` stores the ad unit ids, which the later calls read back, before it starts
 * the SDK. Once that has initialized, both full-screen ads are loaded and the banner is made. From
 * then on the end of one ad, or its failure, leads to the next load, so callers just ask whether
 * one is ready and show it.
 */
#include "services/ads/ad_mediation_manager.h"

#include <algorithm>

#include "framework/utilities/helper.h"
#include "services/sdks/ad_mediation_sdk.h"

namespace {

using OutsideSdks::AdMediationSdk;
using enum AdMediationSdk::FullScreenFormat;

struct Ids {
    std::string appKey;
    std::string bannerUnitID;
    std::string rewardedUnitID;
    std::string interUnitID;
};

Ids& StoredIds() {
    return SystemOf<Ids>();
}

AdMediationSdk& Sdk() {
    return AdMediationSdk::Current();
}

/// 2, 4, 8 ... seconds, and 64 at most.
float RetryDelay(int failures) {
    // The cap also bounds the shift: the first failure gives 1 << 1 = 2 seconds, the sixth and
    // later ones 1 << 6 = 64.
    return static_cast<float>(1 << std::min(failures, 6));
}

}  // namespace

REGISTER_TYPE(AdMediationManager);

void AdMediationManager::Init(std::string appID, std::string bannerUnitID, std::string interUnitID,
                              std::string rewardedUnitID) {
    // The members are filled by position, and `Ids` has the rewarded unit ahead of the
    // interstitial, unlike the parameters. The ids must be stored before `Initialize`, since
    // `OnSdkInitialized` loads with them.
    StoredIds() = {std::move(appID), std::move(bannerUnitID), std::move(rewardedUnitID),
                   std::move(interUnitID)};
    Sdk().SetSdkKey(StoredIds().appKey);
    Sdk().Initialize();
}

void AdMediationManager::SetUserID(std::string_view id) {
    Sdk().SetUserId(id);
}

bool AdMediationManager::IsRewardedAdReady() {
    return Sdk().IsReady(Rewarded, StoredIds().rewardedUnitID);
}

bool AdMediationManager::IsInterstitialReady() {
    return Sdk().IsReady(Interstitial, StoredIds().interUnitID);
}

void AdMediationManager::ShowRewarded() {
    Sdk().Show(Rewarded, StoredIds().rewardedUnitID);
}

void AdMediationManager::ShowInterstitial() {
    Sdk().Show(Interstitial, StoredIds().interUnitID);
}

void AdMediationManager::SetActiveBanner(bool active) {
    Sdk().SetBannerShown(StoredIds().bannerUnitID, active);
}

void AdMediationManager::LoadRewardedAd() {
    Sdk().Load(Rewarded, StoredIds().rewardedUnitID);
}

void AdMediationManager::LoadInterstitial() {
    Sdk().Load(Interstitial, StoredIds().interUnitID);
}

Routine AdMediationManager::InvokeAction(Action action, float delay) {
    return Helper::InvokeAction(action, delay);
}

void AdMediationManager::OnCreate() {
    AdMediationSdk& sdk = Sdk();
    sdk.OnInitialized.Add(this, &AdMediationManager::OnSdkInitialized);

    // A successful load ends the run of failures, so the next failure waits 2 seconds again.
    sdk.Interstitial.OnLoaded.Add(this, [this] { interRetryAttempt = 0; });
    sdk.Interstitial.OnLoadFailed.Add(this, &AdMediationManager::OnInterstitialLoadFailed);
    sdk.Interstitial.OnDisplayed.Add(this, [] { Events().OnInterstitialOpened(); });
    sdk.Interstitial.OnHidden.Add(this, &AdMediationManager::OnInterstitialHidden);
    sdk.Interstitial.OnDisplayFailed.Add(this, &AdMediationManager::LoadInterstitial);

    sdk.Rewarded.OnLoaded.Add(this, [this] { rwRetryAttempt = 0; });
    sdk.Rewarded.OnLoadFailed.Add(this, &AdMediationManager::OnRewardedLoadFailed);
    sdk.Rewarded.OnDisplayed.Add(this, [] { Events().OnRewardedVideoOpened(); });
    sdk.Rewarded.OnRewardReceived.Add(this, &AdMediationManager::OnRewardReceived);
    sdk.Rewarded.OnHidden.Add(this, &AdMediationManager::OnRewardedHidden);
    sdk.Rewarded.OnDisplayFailed.Add(this, &AdMediationManager::OnRewardedDisplayFailed);

    sdk.Banner.OnLoaded.Add(this, [] { Events().OnBannerLoaded(); });
}

void AdMediationManager::OnSdkInitialized() {
    LoadRewardedAd();
    LoadInterstitial();
    Sdk().CreateBanner(StoredIds().bannerUnitID, AdMediationSdk::BannerPosition::BottomCenter, {1, 1, 1, 1});
    // Raised last, so that listeners find the banner already created.
    Events().OnMediationInitialized();
}

void AdMediationManager::OnRewardedLoadFailed() {
    StartRoutine(InvokeAction([this] { LoadRewardedAd(); }, RetryDelay(++rwRetryAttempt)));
}

void AdMediationManager::OnRewardReceived() {
    // Remembered until the ad is hidden, which would otherwise report a failure on top of this
    // success.
    isRewardedRecevied = true;
    Events().OnRewardedVideoClosed(State::Success);
}

void AdMediationManager::OnRewardedHidden() {
    // Reads and clears the flag in one step: a reward and then a close give one `Success`, a close
    // without a reward gives `Fail`, and the next ad starts with the flag down.
    if (!std::exchange(isRewardedRecevied, false)) Events().OnRewardedVideoClosed(State::Fail);
    LoadRewardedAd();
}

void AdMediationManager::OnRewardedDisplayFailed() {
    // `RewardedVideoHandler` stays in `Watching` until it gets a result, and turns away requests
    // till then.
    Events().OnRewardedVideoClosed(State::Fail);
    LoadRewardedAd();
}

void AdMediationManager::OnInterstitialLoadFailed() {
    CallAfter(RetryDelay(++interRetryAttempt), [this] { LoadInterstitial(); });
}

void AdMediationManager::OnInterstitialHidden() {
    Events().OnInterstitialClosed();
    LoadInterstitial();
}
