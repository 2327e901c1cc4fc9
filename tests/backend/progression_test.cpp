/*
 * Feeds level events, level names, frame rates and log entries to the progression code, and
 * compares the records it posts and the preferences it keeps. TakePosted gives one string per
 * record with the named fields in order, so "fail 1 1 1.0" is a failure of level 1 on its first
 * try after one second. Time passes only through the world's Run and Step, which makes durations
 * and frame rates repeatable.
 */
#include "backend/progression/progression_tracker.h"
#include "sdk_fixture.h"

namespace DrennicSDK {
namespace {

using Progression = SdkFixture;
using testing::ElementsAre;

void Report(LevelEvent event) {
    Drennic::SendProgressionData(event, std::nullopt);
}

// Ends without a start, and a start within a started level, leave no record. A failure keeps the
// level and raises the try to 2. Completing level 1 after 15.36 seconds, posted as 15.4, leads to
// level 2; completing that one 0.5 seconds later does not advance again, so the last start is its
// second try.
TEST_F(Progression, StartsAndEndsAlternateAndCarryTriesAndDurations) {
    Start();
    Report(LevelEvent::Complete);
    Report(LevelEvent::Fail);
    Report(LevelEvent::Start);
    Report(LevelEvent::Start);
    world.Run(1);
    Report(LevelEvent::Fail);
    Report(LevelEvent::Complete);
    Report(LevelEvent::Start);
    world.Run(15.36);
    Report(LevelEvent::Complete);
    Report(LevelEvent::Start);
    world.Run(0.5);
    Report(LevelEvent::Complete);
    Report(LevelEvent::Start);

    EXPECT_THAT(TakePosted({"type", "level", "level_try_count", "level_duration"}),
                ElementsAre("start 1 1 0.0", "fail 1 1 1.0", "start 1 2 0.0", "complete 1 2 15.4",
                            "start 2 1 0.0", "complete 2 1 0.5", "start 2 2 0.0"));
    EXPECT_EQ(world.preferences.GetInt("Drennic_Player_Game_Level_2_Try_Count"), 2);
    EXPECT_THROW(Report(LevelEvent::Pause), std::out_of_range);
}

TEST_F(Progression, OnlyALevelNamedByAWholeNumberAdvances) {
    // Spaces around the number and commas in it are dropped, and the result may exceed a 32-bit
    // int. Other names stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"9", "10"}, {" 1,000 ", "1001"}, {"2147483647", "2147483648"}, {"1.5", "1.5"}, {"3_done", "3_done"}};
    for (const auto& [name, next] : cases) {
        ProgressionTracker::SetPlayerLevel(name);
        // Time must pass before the advance: the test above shows that a completion half a second
        // after a new level does not move it on.
        world.Run(3);
        ProgressionTracker::IncrementPlayerLevel();
        EXPECT_EQ(world.preferences.GetString("Drennic_Player_Game_Level"), next);
    }
}

TEST_F(Progression, ALowAverageFrameRateIsReportedOncePerLevel) {
    Start();
    const auto play = [this](const char* level, float fps) {
        world.Step(1 / fps);
        Drennic::SendProgressionData(LevelEvent::Start, level, std::nullopt);
        // About five seconds of play at any rate: 29.96 gives 150 frames, 20 gives 100.
        for (int frame = 0; frame < 5 * fps; ++frame) world.Step(1 / fps);
        Report(LevelEvent::Fail);
    };
    // The two rates lie on either side of the limit once rounded to a tenth: 29.96 becomes 30.0
    // and is not reported, 29.94 becomes 29.9 and is. The last play is slower still, but its level
    // has had its report.
    play("fine", 29.96f);
    play("slow", 29.94f);
    play("slow", 20);
    EXPECT_THAT(
        TakePosted({"type", "log_data"}),
        ElementsAre("start", "fail", "start", "fail", R"(low_avg_fps {"fps":29.9})", "start", "fail"));
    EXPECT_TRUE(world.preferences.HasKey("low_avg_fps_slow_reported"));
}

TEST_F(Progression, EachErrorIsReportedOncePerLevel) {
    Start();
    // The warning leaves no record, and neither does the second "bad" on level 1. A new level
    // makes the same error count anew, and an exception with the same text counts apart from the
    // error, as the kind is part of the saved key.
    Log::Warning("odd");
    Log::Error("bad");
    Log::Error("bad");
    ProgressionTracker::SetPlayerLevel("2");
    Log::Error("bad");
    Log::Write(LogKind::Exception, "bad", "here");
    world.TakeErrors();

    EXPECT_THAT(TakePosted({"type", "level", "log_data"}),
                ElementsAre(R"(error 1 {"log_string":"bad","stack_trace":""})",
                            R"(error 2 {"log_string":"bad","stack_trace":""})",
                            R"(exception 2 {"log_string":"bad","stack_trace":"here"})"));
    EXPECT_TRUE(world.preferences.HasKey("exception_bad_2_reported"));
}

}  // namespace
}  // namespace DrennicSDK
