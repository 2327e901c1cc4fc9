#pragma once

#include "services/remote/remote_info_so.h"

/// The lengths of the journeys, in seconds. After a rewarded ad, a journey lasts for its delay at least.
struct UserJourneySystemSettings : TW::Kessit::RemoteInfo {
    int rateUsTimerDuration = 60;
    int firstInterTimerDuration = 60;
    /// From the third journey on; the last entry serves all that follow.
    std::vector<int> regularInterTimerDuration{90, 90, 90};
    int rateUsDelay = 0;
    int firstInterDelay = 60;
    std::vector<int> regularInterDelay{60, 60, 60};

    /// Journeys count from 1. An empty list counts as the default one.
    int DurationOf(int journey) const;
    int DelayOf(int journey) const;

    void ListFields(Fields& fields);
};

class UserJourneySystemSettingsSO final : public TW::Kessit::RemoteInfoSO<UserJourneySystemSettings> {};
