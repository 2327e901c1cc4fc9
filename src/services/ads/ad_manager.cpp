/*
 * Brings the ads up at the first frame and leaves the rest to events. The start-up routine holds
 * back until the backend SDK is ready, starts the mediation, and joins its events to the banner,
 * interstitial and rewarded handlers, which react on their own from there. The status handler is
 * set polling last.
 */
#include "services/ads/ad_manager.h"

#include "backend/drennic.h"
#include "framework/utilities/helper.h"
#include "services/ads/ad_config.h"
#include "services/boot/game_configs_so.h"

namespace TWKessit {

using DrennicSDK::Drennic;
using DrennicSDK::DrennicBase;

REGISTER_TYPE(AdManager);

void AdManager::ListFields(Fields& fields) {
    fields("BannerHandler", BannerHandler);
}

void AdManager::OnCreate() {
    rwStatusHandler = &GetNode().Require<RWStatusHandler>();
    // The handler keeps a reference to the status handler, so that one must be found first.
    RewardedVideoHandler.emplace(*rwStatusHandler);
}

Routine AdManager::StartAds() {
    if (!TW::Kessit::GameConfigsSO::GetGameConfigsSO().IsAdEnabled) co_return;
    co_await NextFrame();
    co_await Until(&Drennic::IsInit);

    // The user id goes in ahead of `Init`. Without a user response, none is set here.
    if (const auto& user = DrennicBase::Shared()._userResponse) AdMediationManager::SetUserID(user->user_id);
    AdMediationManager::Init(AdConfig::AppID(), AdConfig::BannerID(), AdConfig::InterID(),
                             AdConfig::RewardedID());
    ConnectHandlers();
    rwStatusHandler->Setup();
}

void AdManager::ConnectHandlers() {
    auto& events = AdMediationManager::Events();
    events.OnMediationInitialized.Add(this, &AdManager::OnAdsSdkInitializedEvent);
    events.OnBannerLoaded.Add(BannerHandler, &BannerHandler::OnBannerLoaded);
    events.OnInterstitialOpened.Add(&InterHandler, &InterHandler::OnInterstitialAdOpenedEvent);
    events.OnInterstitialClosed.Add(&InterHandler, &InterHandler::OnInterstitialAdClosedEvent);
    events.OnRewardedVideoOpened.Add(&*RewardedVideoHandler, &RewardedVideoHandler::OnRewardedVideoOpened);
    events.OnRewardedVideoClosed.Add(&*RewardedVideoHandler, &RewardedVideoHandler::RewardedAdResultCallback);
}

void AdManager::OnAdsSdkInitializedEvent() {
    if (!AdConfig::AllowsUnaskedAds()) return;
    // The switch is read when the delay runs out, so ads turned off within the 0.2 seconds bring
    // no banner.
    const auto showBanner = [this] {
        if (AdConfig::IsAdsEnable()) BannerHandler->SetBannerActive(true);
    };
    StartRoutine(Helper::InvokeAction(showBanner, 0.2f));
}

}  // namespace TWKessit
