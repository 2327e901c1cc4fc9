#include "framework/timers/timer.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using TW::Kessit::Utilities::Timer;

TEST(Timer, FiresItsCountAndEndsOneIntervalLater) {
    const struct {
        int iteration;
        bool triggerImmediately;
        const char* history;  // a dot for each second
    } cases[] = {{2, true, "x.x.E."},
                 {2, false, ".x.x.E"},
                 {0, false, ".E.."},
                 {0, true, ".E.."},
                 {-1, false, ".x.x.x"}};
    for (const auto& c : cases) {
        support::TestWorld world;
        std::string history;
        Timer::Create([&] { history += 'x'; }, 1, c.iteration, c.triggerImmediately)->OnTimerEnds = [&] {
            history += 'E';
        };
        world.Run(0.5);
        for (int second = 0; second < 3; ++second) {
            history += '.';
            world.Run(1);
        }
        EXPECT_EQ(history, c.history);
    }
}

TEST(Timer, StoppingOneMakesNoOtherMissItsStep) {
    support::TestWorld world;
    std::string fired;
    Timer::Create([&] { fired += 'a'; }, 0, "twin");
    const auto stopper = [&] {
        fired += 'b';
        Timer::StopTimer("twin");
        Timer::StopTimer("stopper");
    };
    Timer::Create(stopper, 0, "stopper");
    Timer::Create([&] { fired += 'c'; }, 0, "twin");
    world.Step();
    world.Step();
    EXPECT_EQ(fired, "abcc");

    world.Load("[]");
    EXPECT_FALSE(Timer::IsFuncActive("twin"));
}

}  // namespace
