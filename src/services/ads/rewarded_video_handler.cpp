/*
 * Carries one rewarded ad from request to result. The caller's actions and the event id are
 * stored, the mediation shows the ad, and its opened and closed events, connected by `AdManager`,
 * freeze the game and deliver the result. The shared status ties this together: `Available` lets
 * actions be stored, `Watching` turns away a second request and halts the polling, and the result
 * ends it.
 */
#include "services/ads/rewarded_video_handler.h"

#include "services/ads/ad_config.h"
#include "services/ads/not_ready_message.h"
#include "services/analytics/sdk_event_manager.h"
#include "services/journeys/user_journey_reporter.h"

namespace TWKessit {
namespace {

constexpr std::string_view kCountKey = "TotalWatchedRewardedCount";

/// Takes a copy, since the action may ask for another ad, and so replace itself.
void CallIfSet(Action action) {
    if (action) action();
}

}  // namespace

int RewardedVideoHandler::TotalWatchedRewardedCount() {
    return Service<Preferences>().GetInt(kCountKey);
}

void RewardedVideoHandler::SetTotalWatchedRewardedCount(int count) {
    Service<Preferences>().SetInt(kCountKey, count);
}

RewardedVideoHandler& RewardedVideoHandler::OnSuccess(Action action) {
    // Otherwise the action is dropped without notice, and one stored earlier stays.
    if (_rwStatusHandler.RwStatus() == RWStatus::Available) _onRwSuccess = action;
    return *this;
}

RewardedVideoHandler& RewardedVideoHandler::OnFail(Action action) {
    if (_rwStatusHandler.RwStatus() == RWStatus::Available) _onRwFail = action;
    return *this;
}

void RewardedVideoHandler::ShowRewarded(std::string_view eventID) {
    // A request during an ad must not replace `_eventID`, which the closing report still needs.
    if (_rwStatusHandler.RwStatus() == RWStatus::Watching) return;
    _eventID = eventID;
    if (AdConfig::IsDebugAdsEnable()) RwSuccess();

    if (AdMediationManager::IsRewardedAdReady()) {
        Report(InteractionType::Tapped);
        AdMediationManager::ShowRewarded();
        _rwStatusHandler.SetRwStatus(RWStatus::Watching);
    } else {
        SayThatAdIsNotReady();
        _rwStatusHandler.SetRwStatus(RWStatus::Unavailable);
        RwFail();
    }
}

void RewardedVideoHandler::OnRewardedVideoOpened() {
    if (auto* journeys = UserJourneyReporter::Instance()) {
        journeys->PauseTimer();
        journeys->Pause();
    }
    Time::SetScale(0);
}

void RewardedVideoHandler::RewardedAdResultCallback(AdMediationManager::State state) {
    // Leaving `Watching` lets the status handler poll again and a new request through.
    _rwStatusHandler.SetRwStatus(RWStatus::Unavailable);
    Time::SetScale(1);
    if (auto* journeys = UserJourneyReporter::Instance()) journeys->PlayTimer();

    if (state == AdMediationManager::State::Success) {
        // Counted before the report, so the completed event includes this ad: with 4 stored,
        // `Tapped` carries 4 and `Completed` 5.
        SetTotalWatchedRewardedCount(TotalWatchedRewardedCount() + 1);
        Report(InteractionType::Completed);
        RwSuccess();
    } else {
        Report(InteractionType::Failed);
        RwFail();
    }
    // Must follow the report and the actions, since it clears the id and both of them.
    ResetRwCheck();
}

void RewardedVideoHandler::RwSuccess() {
    if (auto* journeys = UserJourneyReporter::Instance()) journeys->ResetTimer();
    CallIfSet(_onRwSuccess);
}

void RewardedVideoHandler::RwFail() {
    CallIfSet(_onRwFail);
}

void RewardedVideoHandler::ResetRwCheck() {
    _rwStatusHandler.SetRwStatus(RWStatus::Unavailable);
    _eventID.clear();
    ResetEventResults();
}

void RewardedVideoHandler::ResetEventResults() {
    _onRwSuccess = nullptr;
    _onRwFail = nullptr;
}

void RewardedVideoHandler::Report(InteractionType interaction) const {
    SdkEventManager::LogADEvent(AdType::Rewarded, interaction, TotalWatchedRewardedCount(),
                                {{"rewarded_name", _eventID}});
}

}  // namespace TWKessit
