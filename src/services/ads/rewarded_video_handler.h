#pragma once

#include "services/ads/ad_mediation_manager.h"
#include "services/ads/rw_status_handler.h"

namespace TWKessit {

enum class InteractionType;

/// Shows a rewarded ad for a named purpose, and tells the caller how it ended.
///
///     handler.OnSuccess(giveMoney).OnFail(closePanel).ShowRewarded("double_money");
class RewardedVideoHandler : public Object {
public:
    explicit RewardedVideoHandler(RWStatusHandler& rwStatusHandler) : _rwStatusHandler(rwStatusHandler) {}

    static int TotalWatchedRewardedCount();
    static void SetTotalWatchedRewardedCount(int count);

    /// These two take the action only while an ad is available. It serves for one ad.
    RewardedVideoHandler& OnSuccess(Action action);
    RewardedVideoHandler& OnFail(Action action);
    /// Does nothing while one is being watched.
    void ShowRewarded(std::string_view eventID);

    void OnRewardedVideoOpened();
    void RewardedAdResultCallback(AdMediationManager::State state);

private:
    void RwSuccess();
    void RwFail();
    void ResetRwCheck();
    void ResetEventResults();
    void Report(InteractionType interaction) const;

    std::string _eventID;
    Action _onRwSuccess;
    Action _onRwFail;
    RWStatusHandler& _rwStatusHandler;
};

}  // namespace TWKessit
