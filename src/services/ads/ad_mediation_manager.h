#pragma once

#include "framework/prelude.h"

/// The game's wrapper round the ad-mediation SDK. It keeps a rewarded ad and an interstitial loaded, retries
/// failed loads ever more slowly, and boils the SDK's callbacks down to a few events.
class AdMediationManager : public Component {
public:
    /// How a rewarded ad has ended.
    enum class State { Success, Fail };

    struct EventList {
        Event<> OnMediationInitialized;
        Event<> OnInterstitialOpened;
        Event<> OnInterstitialClosed;
        Event<> OnRewardedVideoOpened;
        Event<> OnBannerLoaded;
        /// `Success` comes with the reward, for which the ad need not have been closed.
        Event<State> OnRewardedVideoClosed;
    };
    static EventList& Events() { return SystemOf<EventList>(); }

    static void Init(std::string appID, std::string bannerUnitID, std::string interUnitID,
                     std::string rewardedUnitID);
    static void SetUserID(std::string_view id);

    static bool IsRewardedAdReady();
    static bool IsInterstitialReady();
    static void ShowRewarded();
    static void ShowInterstitial();
    static void SetActiveBanner(bool active);

    void LoadRewardedAd();
    void LoadInterstitial();
    /// Calls the action after this much game time.
    Routine InvokeAction(Action action, float delay);

    void OnCreate() override;

private:
    void OnSdkInitialized();
    void OnRewardedLoadFailed();
    void OnRewardReceived();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    void OnInterstitialLoadFailed();
    void OnInterstitialHidden();

    /// Failed loads in a row.
    int rwRetryAttempt = 0;
    int interRetryAttempt = 0;
    bool isRewardedRecevied = false;
};
