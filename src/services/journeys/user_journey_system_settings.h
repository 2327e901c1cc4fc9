#pragma once

#include "services/remote/remote_info_so.h"

namespace JourneyNumbers {

constexpr int kReviewJourney = 1;
constexpr int kFirstInterJourney = 2;
constexpr int kFirstRegularJourney = 3;

}  // namespace JourneyNumbers

/// The lengths of the journeys, in seconds. After a rewarded ad, a journey lasts for its delay at least.
struct UserJourneySystemSettings : TW::Kessit::RemoteInfo {
    int rateUsTimerDuration = 60;
    int firstInterTimerDuration = 60;
    /// From the third journey on; the last entry serves all that follow.
    std::vector<int> regularInterTimerDuration{90, 90, 90};
    int rateUsDelay = 0;
    int firstInterDelay = 60;
    std::vector<int> regularInterDelay{60, 60, 60};

    int DurationOf(int journey) const;
    int DelayOf(int journey) const;
    /// For these two, an empty list counts as the default one.
    int GetRegularInterDuration(int journey) const;
    int GetRegularInterDelayDuration(int journey) const;

    void ListFields(Fields& fields);
};

class UserJourneySystemSettingsSO final : public TW::Kessit::RemoteInfoSO<UserJourneySystemSettings> {};
