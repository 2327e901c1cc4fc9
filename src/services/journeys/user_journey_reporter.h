#pragma once

#include "framework/patterns/singleton.h"
#include "services/journeys/user_journey_system_settings.h"

/// Paces what the player is asked for. Play is cut into journeys: the first ends with a request for a review,
/// each later one with an interstitial, once that is allowed. It reports their starts and ends, and remembers
/// from run to run which one the player is in.
///
/// A journey has a *timer*, which counts whole seconds of real time towards its end, and a *clock*, which
/// measures the duration that is reported.
class UserJourneyReporter : public Singleton<UserJourneyReporter> {
public:
    static int JourneyLevel();
    /// Such as "Journey_3_Started" or "Journey_3_Completed"; empty before the first journey.
    static std::string_view UserJourneyLatestReport();
    static void SetUserJourneyLatestReport(std::string_view report);

    /// Resumes the stored journey, or starts the next.
    void Setup();
    /// Starts the current journey from its beginning.
    void LogUserJourneyStartEvent(bool sendLog);
    /// Allows the interstitial, if nothing keeps the latest timer running any more.
    void TryShowInter();

    // The timer

    void Pause();
    void Continue();
    /// Continues with at least the journey's delay left to run.
    void ResetTimer();

    // The clock

    static void PlayTimer();
    static void PauseTimer();
    /// In seconds. Reading it starts the clock anew.
    static double GetUserJourneyDuration();

    void ListFields(Fields& fields) override;
    void OnFocus(bool hasFocus) override;

private:
    using Condition = Callback<bool()>;
    using Ending = Routine (UserJourneyReporter::*)();

    const UserJourneySystemSettings& Settings() const { return userJourneySystemSettingsSo->RemoteInfo(); }

    void SelectNextJourneyType();
    void RateUsTimer();
    void FirstInterTimer() { InterTimer(Settings().firstInterTimerDuration); }
    void RegularInterTimer() { InterTimer(Settings().GetRegularInterDuration(JourneyLevel())); }
    void InterTimer(int duration);
    Routine Timer(Condition condition, Ending end);
    /// Asks for what ends the journey and starts the next. Unlike the timer, it is not held by a loss of
    /// focus.
    Task EndJourney(Ending end);
    Routine RequestReview();
    Routine RequestInterstitial();
    static void LogUserJourneyCompleteEvent();

    const UserJourneySystemSettingsSO* userJourneySystemSettingsSo = nullptr;
    float elapsedTime = 0;
    bool isCorRunning = false;
    bool canInterShow = false;
    bool isInit = false;
    Condition currentPrediction;
    RoutineHandle journeyEnd;
};
