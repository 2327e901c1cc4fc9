#include "services/journeys/user_journey_system_settings.h"

#include <algorithm>

namespace {

const UserJourneySystemSettings kDefaults;

int RegularEntry(const std::vector<int>& given, const std::vector<int>& fallback, int journey) {
    constexpr int kFirstRegularJourney = 3;
    const std::vector<int>& entries = given.empty() ? fallback : given;
    return entries[std::clamp(journey - kFirstRegularJourney, 0, static_cast<int>(entries.size()) - 1)];
}

}  // namespace

REGISTER_TYPE(UserJourneySystemSettingsSO);

int UserJourneySystemSettings::DurationOf(int journey) const {
    if (journey == 1) return rateUsTimerDuration;
    if (journey == 2) return firstInterTimerDuration;
    return RegularEntry(regularInterTimerDuration, kDefaults.regularInterTimerDuration, journey);
}

int UserJourneySystemSettings::DelayOf(int journey) const {
    if (journey == 1) return rateUsDelay;
    if (journey == 2) return firstInterDelay;
    return RegularEntry(regularInterDelay, kDefaults.regularInterDelay, journey);
}

void UserJourneySystemSettings::ListFields(Fields& fields) {
    fields("rateUsTimerDuration", rateUsTimerDuration);
    fields("firstInterTimerDuration", firstInterTimerDuration);
    fields("regularInterTimerDuration", regularInterTimerDuration);
    fields("rateUsDelay", rateUsDelay);
    fields("firstInterDelay", firstInterDelay);
    fields("regularInterDelay", regularInterDelay);
}
