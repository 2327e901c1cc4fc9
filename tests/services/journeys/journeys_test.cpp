/*
 * Runs the user journeys, numbered stretches of play that each start, wait on a timer and
 * complete, against a faked config server and ad SDK. Progress is read from the report stored in
 * the preferences, which is also what a later run resumes from, and from the journey events sent.
 * Schedules are passed as JSON, so a test can shorten a timer, and elapsed times are compared in
 * whole seconds.
 */
#include "../ads/ads_fixture.h"

namespace TWKessit {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

class Journeys : public AdsFixture {
protected:
    void BootWith(const std::string& schedule) {
        // The schedule is captured by copy because the responder outlives this call. It is sent as
        // a quoted string inside the configs, not as a nested object.
        world.http.respond = [this, schedule](const HttpRequest& request) {
            const std::string configs =
                R"({"configs": [{"key": "user_journey", "value": )" + QuoteJson(schedule) + "}]}";
            return HttpResponse{HttpResult::Success, 200,
                                request.url.ends_with("/user") ? userResponse : configs};
        };
        world.LoadScene("services_startup");
        // With a timer of zero the first journey may already be completed when it is looked at, so
        // either report will do.
        SecondsUntil("Journey_1_Started", "Journey_1_Completed");
    }

    /// Runs until the stored report is one of these.
    long SecondsUntil(const auto&... reports) {
        const double start = Time::RealNow();
        // Gives up after 100 seconds, and the failure then shows the report that was stored
        // instead.
        EXPECT_TRUE(world.RunUntil([&] { return ((Report() == reports) || ...); }, 100)) << Report();
        return std::lround(Time::RealNow() - start);
    }
    std::vector<std::string> TakeJourneyEvents() {
        std::vector<std::string> events = TakeEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("journey"); });
        return events;
    }
    std::string_view Report() const { return world.preferences.GetString("User_Journey-Latest_Report"); }
};

TEST_F(Journeys, TheFirstLastsAMinuteOfFocusedTimeAndTheSecondWaitsForPermission) {
    BootWith("{}");
    world.Run(20.1);
    world.SetFocus(false);
    world.Run(100);
    world.SetFocus(true);
    // Of the 60 seconds 20.1 have passed and the 100 without focus do not count, which leaves
    // 39.9, rounded to 40.
    EXPECT_EQ(SecondsUntil("Journey_1_Completed"), 40);
    EXPECT_EQ(SecondsUntil("Journey_2_Started"), 2);
    // Nothing calls TryShowInter here, so the second journey stays open however long it runs.
    world.Run(200);
    EXPECT_EQ(Report(), "Journey_2_Started");

    EXPECT_THAT(TakeJourneyEvents(),
                ElementsAre(R"(journey-start {"level": "1"})",
                            StartsWith(R"(journey-complete {"level": "1","duration": "60.)"),
                            R"(journey-start {"level": "2"})"));
}

TEST_F(Journeys, ALossOfFocusAfterTheReviewRequestHoldsOnlyTheNextTimer) {
    BootWith(R"({"rateUsTimerDuration": 0, "firstInterTimerDuration": 5})");
    UserJourneyReporter::Instance()->TryShowInter();
    world.Run(1);
    world.SetFocus(false);
    // The pause between journeys lasts 2 seconds and goes on without focus: one passed before the
    // loss, one after it.
    EXPECT_EQ(SecondsUntil("Journey_2_Started"), 1);
    world.Run(30);
    EXPECT_EQ(Report(), "Journey_2_Started") << "time without focus does not count";
    world.SetFocus(true);
    EXPECT_EQ(SecondsUntil("Journey_2_Completed"), 5);

    EXPECT_THAT(
        TakeJourneyEvents(),
        ElementsAre(R"(journey-start {"level": "1"})", StartsWith(R"(journey-complete {"level": "1")"),
                    R"(journey-start {"level": "2"})",
                    MatchesRegex(R"(journey-complete \{"level": "2","duration": "5(\.[0-9]+)?"\})")));
}

TEST_F(Journeys, ARunGoesOnFromTheStoredReport) {
    BootQuietly();
    // A started journey resumes silently, and a completed one leads to the next, as 4 does to 5. A
    // negative number counts as journey 1, so its completion starts 2. Text without a readable
    // number starts again at 1, as does the largest int, which has no successor.
    const struct {
        const char *stored, *report;
        bool isAnnounced;
    } cases[] = {
        {"Journey_4_Started", "Journey_4_Started", false},
        {"Journey_4_Completed", "Journey_5_Started", true},
        {"Journey_-3_Completed", "Journey_2_Started", true},
        {"Journey_four_Started", "Journey_1_Started", true},
        {"Journey_Started", "Journey_1_Started", true},
        {"Journey_2147483647_Completed", "Journey_1_Started", true},
        {"rubbish", "Journey_1_Started", true},
    };
    for (const auto& c : cases) {
        UserJourneyReporter::SetUserJourneyLatestReport(c.stored);
        UserJourneyReporter::Instance()->Setup();
        EXPECT_EQ(Report(), c.report) << c.stored;
        // The bool compares as 0 or 1, so an announced case must send exactly one event.
        EXPECT_EQ(TakeEvents().size(), c.isAnnounced) << c.stored;
    }
}

TEST_F(Journeys, AnAllowedInterstitialEndsAJourneyAndItsClosingStartsTheNext) {
    // Permission can only be had from a timer that has nothing left to wait for.
    BootWith(R"({"rateUsTimerDuration": 0, "firstInterTimerDuration": 5})");
    UserJourneyReporter::Instance()->TryShowInter();
    EXPECT_EQ(SecondsUntil("Journey_2_Completed"), 2 + 5);
    // Longer than the pause of 2 seconds, so it is the open ad that holds back the third journey
    // until OnHidden.
    world.Run(3);
    EXPECT_EQ(sdk.calls.back(), "show sample-interstitial");
    EXPECT_EQ(Report(), "Journey_2_Completed");
    sdk.Interstitial.OnHidden();
    EXPECT_EQ(Report(), "Journey_3_Started");
}

TEST_F(Journeys, ARewardedAdHoldsTheTimerAndLeavesItTheDelayAtLeast) {
    BootWith(R"({"rateUsDelay": 25})");
    world.Run(50);
    Rewarded().ShowRewarded("gift");
    world.Run(30);
    sdk.Rewarded.OnRewardReceived();
    // After 50 of 60 seconds 10 are left, and the 30 under the ad do not count. The reward lifts
    // the rest to the delay of 25, so the duration comes to 50 + 25 = 75.
    EXPECT_EQ(SecondsUntil("Journey_1_Completed"), 25);
    EXPECT_THAT(TakeEvents().back(), StartsWith(R"(journey-complete {"level": "1","duration": "75)"));
}

TEST(JourneySchedule, LateJourneysTakeTheLastEntryAndAnEmptyListTheDefault) {
    UserJourneySystemSettings settings;
    ASSERT_TRUE(
        TryFromJson(R"({"regularInterTimerDuration": [10, 20, 30], "regularInterDelay": []})", settings));
    // The regular lists begin at journey 3: journey 4 takes the second entry, and 7 would be the
    // fifth, so it gets the last.
    EXPECT_EQ(settings.DurationOf(3), 10);
    EXPECT_EQ(settings.DurationOf(4), 20);
    EXPECT_EQ(settings.DurationOf(7), 30);
    EXPECT_EQ(settings.DelayOf(7), 60);
}

}  // namespace
}  // namespace TWKessit
