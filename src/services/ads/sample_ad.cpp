/*
 * Lets an ad on the canvas be closed, opened out and watched for a reward. Closing it merely sets
 * a flag, so whoever shows the ad has to read `IsClosed` and `HasEarnedReward`.
 */
#include "services/ads/sample_ad.h"

#include "engine/ui/image.h"
#include "engine/world.h"

namespace OutsideSdks {

REGISTER_TYPE(SampleAd);

void SampleAd::ListFields(Fields& fields) {
    fields.Optional("closeButton", _closeButton);
    fields("detailsButton", _detailsButton);
    fields("details", _details);
    fields("rewardSeconds", _rewardSeconds);
    // Without a reward the three fields below may be missing; `OnCreate` then starts no countdown
    // that would use them.
    if (_rewardSeconds <= 0) return;
    fields("rewardBar", _rewardBar);
    fields("rewardPending", _rewardPending);
    fields("rewardEarned", _rewardEarned);
}

void SampleAd::OnCreate() {
    if (_closeButton) _closeButton->OnClick.Add(this, [this] { _isClosed = true; });
    _detailsButton->OnClick.Add(this, [this] {
        _details->SetActive(!IsExpanded());
        OnClicked();
    });
    if (_rewardSeconds > 0) StartRoutine(CountDownToReward());
}

Routine SampleAd::CountDownToReward() {
    while (!HasEarnedReward()) {
        co_await NextFrame();
        // Time out of focus does not count. With `rewardSeconds` at 10, 4 seconds watched fill the
        // bar to 0.4.
        if (World::Current().HasFocus()) _watchedSeconds += Time::RealDelta();
        _rewardBar->SetFillAmount(_watchedSeconds / _rewardSeconds);
    }
    _rewardPending->SetActive(false);
    _rewardEarned->SetActive(true);
}

}  // namespace OutsideSdks
