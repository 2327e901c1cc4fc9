/*
 * Picks the timer length and the delay for a journey by its number. The first two journeys have
 * values of their own, and later ones read from lists that are indexed by how far the journey lies
 * past the first regular one. An empty list is replaced by the built-in one.
 */
#include "services/journeys/user_journey_system_settings.h"

#include <algorithm>

namespace {

using namespace JourneyNumbers;

const UserJourneySystemSettings kDefaults;

// With entries 60, 90 and 120, the first regular journey gets 60, the third gets 120, and so does
// each one after it. A lower number gets the first entry. The fallback must not be empty, or there
// would be no entry to read.
int RegularEntry(const std::vector<int>& given, const std::vector<int>& fallback, int journey) {
    const std::vector<int>& entries = given.empty() ? fallback : given;
    return entries[std::clamp(journey - kFirstRegularJourney, 0, static_cast<int>(entries.size()) - 1)];
}

}  // namespace

REGISTER_TYPE(UserJourneySystemSettingsSO);

int UserJourneySystemSettings::DurationOf(int journey) const {
    if (journey == kReviewJourney) return rateUsTimerDuration;
    if (journey == kFirstInterJourney) return firstInterTimerDuration;
    return GetRegularInterDuration(journey);
}

// Has to split the journeys as DurationOf does, because ResetTimer subtracts one result from the
// other.
int UserJourneySystemSettings::DelayOf(int journey) const {
    if (journey == kReviewJourney) return rateUsDelay;
    if (journey == kFirstInterJourney) return firstInterDelay;
    return GetRegularInterDelayDuration(journey);
}

int UserJourneySystemSettings::GetRegularInterDuration(int journey) const {
    return RegularEntry(regularInterTimerDuration, kDefaults.regularInterTimerDuration, journey);
}

// This list may differ in length from the durations, since each is clamped to its own end.
int UserJourneySystemSettings::GetRegularInterDelayDuration(int journey) const {
    return RegularEntry(regularInterDelay, kDefaults.regularInterDelay, journey);
}

void UserJourneySystemSettings::ListFields(Fields& fields) {
    // Zero is a usable value: the review timer then ends at its first check.
    fields("rateUsTimerDuration", rateUsTimerDuration, Limit::ZeroOrMore);
    fields("firstInterTimerDuration", firstInterTimerDuration, Limit::ZeroOrMore);
    fields("regularInterTimerDuration", regularInterTimerDuration, Limit::ZeroOrMore);
    fields("rateUsDelay", rateUsDelay, Limit::ZeroOrMore);
    fields("firstInterDelay", firstInterDelay, Limit::ZeroOrMore);
    fields("regularInterDelay", regularInterDelay, Limit::ZeroOrMore);
}
