/*
 * Opens an interstitial and freezes the game around it. `ShowInterstitial` merely starts the ad;
 * the pause and the resumption hang on the mediation's opened and closed events, which `AdManager`
 * connects to the two callbacks here.
 */
#include "services/ads/inter_handler.h"

#include "services/ads/ad_config.h"
#include "services/ads/ad_mediation_manager.h"
#include "services/ads/not_ready_message.h"
#include "services/analytics/sdk_event_manager.h"
#include "services/journeys/user_journey_reporter.h"

namespace TWKessit {
namespace {

// Totals already saved on a device are found by this key.
constexpr std::string_view kCountKey = "TotalWatchedInterstitialCount";

}  // namespace

int InterHandler::TotalWatchedInterstitialCount() {
    return Service<Preferences>().GetInt(kCountKey);
}

void InterHandler::SetTotalWatchedInterstitialCount(int count) {
    Service<Preferences>().SetInt(kCountKey, count);
}

void InterHandler::ShowInterstitial() {
    if (!AdConfig::AllowsUnaskedAds()) return;
    if (AdMediationManager::IsInterstitialReady()) return AdMediationManager::ShowInterstitial();

    // Callers that wait for `OnInterClosed` must still go on, so both callbacks run in turn, and
    // the time scale goes to 0 and back to 1 within this call.
    SayThatAdIsNotReady();
    OnInterstitialAdOpenedEvent();
    OnInterstitialAdClosedEvent();
}

void InterHandler::OnInterstitialAdOpenedEvent() {
    if (auto* journeys = UserJourneyReporter::Instance()) journeys->PauseTimer();
    SdkEventManager::LogADEvent(AdType::Inter, InteractionType::Tapped, TotalWatchedInterstitialCount());
    OnInterDisplayed();
    Time::SetScale(0);
}

void InterHandler::OnInterstitialAdClosedEvent() {
    Time::SetScale(1);
    UserJourneyReporter* journeys = UserJourneyReporter::Instance();
    if (journeys) journeys->Continue();
    SdkEventManager::LogADEvent(AdType::Inter, InteractionType::Completed, TotalWatchedInterstitialCount());
    OnInterClosed();
    // Comes after the `OnInterClosed` listeners, so they have run before the new journey is
    // logged.
    if (journeys) journeys->LogUserJourneyStartEvent(true);
}

}  // namespace TWKessit
