/*
 * Polls the mediation for a ready rewarded ad and announces changes of status.
 */
#include "services/ads/rw_status_handler.h"

#include "services/ads/ad_mediation_manager.h"

namespace TWKessit {

REGISTER_TYPE(RWStatusHandler);

void RWStatusHandler::Setup() {
    if (!_rwCheckCor.IsRunning()) _rwCheckCor = StartRoutine(CheckRewardVideo());
}

void RWStatusHandler::SetRwStatus(RWStatus status) {
    // Stored before the event goes out, so listeners that read `RwStatus` see the new value; an
    // unchanged status is silent.
    if (std::exchange(_rwStatus, status) != status) OnRwStatusChange(status);
}

Routine RWStatusHandler::CheckRewardVideo() {
    while (true) {
        if (_rwStatus != RWStatus::Watching)
            SetRwStatus(AdMediationManager::IsRewardedAdReady() ? RWStatus::Available
                                                                : RWStatus::Unavailable);
        // Real time, since game time stands still during an ad.
        co_await RealSeconds(0.1f);
    }
}

}  // namespace TWKessit
