/*
 * Drives a cycle from the stored report to a journey number, a timer for that number, a completion
 * event and an ending that leads to the next journey. The number and the clock live in Journey,
 * where the static methods can reach them, while the timer's count lives in the component. A loss
 * of focus stops the timer routine and banks the clock's time, and both go on from there when
 * focus returns. Setup has to run first, since focus changes are ignored until then.
 */
#include "services/journeys/user_journey_reporter.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "backend/text_conversion.h"
#include "engine/world.h"
#include "framework/utilities/time_utilities.h"
#include "services/ads/ad_config.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/sdk_event_manager.h"
#include "services/boot/game_manager.h"

namespace {

using namespace TWKessit;
using namespace JourneyNumbers;
using TW::Kessit::Utilities::TimeUtilities::Timestamp;

constexpr std::string_view kReportKey = "User_Journey-Latest_Report";
constexpr std::string_view kReportPrefix = "Journey_";
constexpr std::string_view kStarted = "_Started";
constexpr std::string_view kCompleted = "_Completed";

struct Journey {
    static constexpr double timeMultiplier = 0.001;

    static Journey& Current() { return SystemOf<Journey>(); }

    void RestartClock() {
        journeyStartTime = Timestamp();
        elapsedDuration = 0;
    }
    double SecondsOnClock() const {
        // With 12 seconds banked and a start 5000 ms ago, this gives 12 + 5000 * 0.001 = 17.
        return elapsedDuration + (Timestamp() - journeyStartTime) * timeMultiplier;
    }
    void StoreAs(std::string_view stage) const {
        UserJourneyReporter::SetUserJourneyLatestReport(fmt::format("{}{}{}", kReportPrefix, level, stage));
    }

    int level = kReviewJourney;
    /// When the clock was last started, in milliseconds since 1970.
    double journeyStartTime = 0;
    /// The seconds that the clock had counted by its last pause.
    double elapsedDuration = 0;
};

/// The journey that a report names, provided that it is a report of that stage.
std::optional<int> JourneyIn(std::string_view report, std::string_view stage) {
    // "Journey_3_Started" loses its prefix, then its stage, and leaves "3". A report of the other
    // stage gives nothing, which is how Setup tells the two apart.
    if (!report.starts_with(kReportPrefix)) return {};
    report.remove_prefix(kReportPrefix.size());
    if (!report.ends_with(stage)) return {};
    report.remove_suffix(stage.size());

    const std::optional<int> number = DrennicSDK::ConvertText<int>(report);
    // No journey could follow the highest number.
    if (!number || *number == std::numeric_limits<int>::max()) return {};
    // Raises a number below the first journey to the first.
    return std::max(*number, kReviewJourney);
}

}  // namespace

REGISTER_TYPE(UserJourneyReporter);

int UserJourneyReporter::JourneyLevel() {
    return Journey::Current().level;
}

std::string_view UserJourneyReporter::UserJourneyLatestReport() {
    return Service<Preferences>().GetString(kReportKey);
}

void UserJourneyReporter::SetUserJourneyLatestReport(std::string_view report) {
    Service<Preferences>().SetString(kReportKey, report);
}

// After "Journey_3_Started" journey 3 is taken up again without a second start event, and its
// clock begins at zero. After "Journey_3_Completed" journey 4 starts and is logged. A report that
// fits neither form leads to the review journey.
void UserJourneyReporter::Setup() {
    Journey& journey = Journey::Current();
    if (const auto started = JourneyIn(UserJourneyLatestReport(), kStarted)) {
        journey.level = *started;
        journey.RestartClock();
        SelectNextJourneyType();
    } else {
        const auto completed = JourneyIn(UserJourneyLatestReport(), kCompleted);
        journey.level = completed ? *completed + 1 : kReviewJourney;
        LogUserJourneyStartEvent(true);
    }
    isInit = true;
}

// Without sendLog there is no event and the clock runs on, but the report is stored and the timer
// starts from zero all the same.
void UserJourneyReporter::LogUserJourneyStartEvent(bool sendLog) {
    Pause();
    Journey& journey = Journey::Current();
    if (sendLog) {
        SdkEventManager::LogUserJourneyStartEvent("journey-start", {{"level", journey.level}});
        journey.RestartClock();
    }
    journey.StoreAs(kStarted);
    elapsedTime = 0;
    SelectNextJourneyType();
}

void UserJourneyReporter::LogUserJourneyCompleteEvent() {
    Journey& journey = Journey::Current();
    SdkEventManager::LogUserJourneyCompleteEvent(
        "journey-complete", {{"level", journey.level}, {"duration", GetUserJourneyDuration()}});
    // Stored before the number goes up, so that the report names the journey that has ended. If
    // the game is closed now, the next Setup moves on to the following one.
    journey.StoreAs(kCompleted);
    ++journey.level;
}

void UserJourneyReporter::TryShowInter() {
    if (currentPrediction && !currentPrediction()) canInterShow = true;
}

void UserJourneyReporter::Pause() {
    StopAllRoutines();
    // A stopped timer never reaches its own reset of this flag, and with the flag still set the
    // next Timer would return at once. elapsedTime is kept, so Continue picks up the count.
    isCorRunning = false;
}

void UserJourneyReporter::Continue() {
    Pause();
    SelectNextJourneyType();
}

void UserJourneyReporter::ResetTimer() {
    const float duration = Settings().DurationOf(JourneyLevel());
    // With a duration of 60 and a delay of 10, a count of 55 goes back to 50, while a count of 20
    // stays. A delay longer than the duration makes the count negative, which still leaves the
    // full delay to run.
    elapsedTime = std::min(elapsedTime, duration - Settings().DelayOf(JourneyLevel()));
    Continue();
}

void UserJourneyReporter::SelectNextJourneyType() {
    // The timer counts only focused time; gaining focus starts it again.
    if (!World::Current().HasFocus()) return;
    switch (JourneyLevel()) {
        case kReviewJourney: return RateUsTimer();
        case kFirstInterJourney: return FirstInterTimer();
        default: return RegularInterTimer();
    }
}

void UserJourneyReporter::RateUsTimer() {
    const auto hasTimeLeft = [this] { return elapsedTime < Settings().rateUsTimerDuration; };
    StartRoutine(Timer(hasTimeLeft, &UserJourneyReporter::RequestReview));
}

void UserJourneyReporter::InterTimer(int duration) {
    // The duration is fixed when the timer starts, whereas RateUsTimer reads its setting at each
    // check.
    const auto mustWait = [this, duration] { return elapsedTime < duration || !canInterShow; };
    StartRoutine(Timer(mustWait, &UserJourneyReporter::RequestInterstitial));
}

Routine UserJourneyReporter::Timer(Condition condition, Ending end) {
    // Allows one timer at a time: a second one ends here without touching the count.
    if (std::exchange(isCorRunning, true)) co_return;
    currentPrediction = condition;
    // Checked before the first wait, so a condition that is already false ends the journey at
    // once. A pause within a second loses that part of the count.
    while (condition()) {
        co_await RealSeconds(1);
        ++elapsedTime;
    }
    isCorRunning = false;
    canInterShow = false;
    // Raises the journey number, so the ending already runs under the next one.
    LogUserJourneyCompleteEvent();
    elapsedTime = 0;
    // The handle lets OnFocus see that an ending is under way.
    journeyEnd = EndJourney(end);
}

Task UserJourneyReporter::EndJourney(Ending end) {
    // Gives the Timer that called this a chance to store the handle and finish before the ending
    // acts.
    co_await NextFrame();
    co_await (this->*end)();
}

Routine UserJourneyReporter::RequestReview() {
    // Without a GameManager the request is skipped, but the next journey still starts.
    if (auto* game = TW::Kessit::GameManager::Instance()) game->RequestStoreReviewPrompt();
    co_await RealSeconds(2);
    LogUserJourneyStartEvent(true);
}

Routine UserJourneyReporter::RequestInterstitial() {
    AdManager::Instance()->InterHandler.ShowInterstitial();
    co_await NextFrame();
    // Where there is an ad, its end starts the next journey.
    if (!AdConfig::AllowsUnaskedAds()) LogUserJourneyStartEvent(true);
}

void UserJourneyReporter::PlayTimer() {
    Journey::Current().journeyStartTime = Timestamp();
}

void UserJourneyReporter::PauseTimer() {
    Journey& journey = Journey::Current();
    // Banks the time but leaves the start time alone, so PlayTimer has to come before the next
    // reading. Otherwise the same span would be counted twice.
    journey.elapsedDuration = journey.SecondsOnClock();
}

double UserJourneyReporter::GetUserJourneyDuration() {
    Journey& journey = Journey::Current();
    const double duration = journey.SecondsOnClock();
    journey.RestartClock();
    return duration;
}

void UserJourneyReporter::ListFields(Fields& fields) {
    fields("userJourneySystemSettingsSo", userJourneySystemSettingsSo);
}

void UserJourneyReporter::OnFocus(bool hasFocus) {
    if (!isInit) return;
    if (hasFocus) {
        // The clock resumes even during an ending; only the timer is held back.
        PlayTimer();
        // An ending goes on through a loss of focus, and starts the next journey itself.
        if (!journeyEnd.IsRunning()) Continue();
    } else {
        PauseTimer();
        Pause();
    }
}
