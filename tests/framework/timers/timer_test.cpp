/*
 * Runs repeating timers and pooled waits in simulated time and records their calls as strings or
 * counts, so that order and number can be compared.
 */
#include "framework/timers/timer.h"

#include <gtest/gtest.h>

#include "framework/timers/better_wait_for_seconds.h"
#include "support/test_world.h"

namespace {

using TW::Kessit::Utilities::Timer;

TEST(Timer, FiresItsCountAndEndsOneIntervalLater) {
    // With an immediate start, two calls come at 0 and 1 and the end at 2; without it all move to
    // 1, 2 and 3. A count of 0 ends after one interval without firing, and -1 goes on.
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
        // The half second puts the dots between the whole seconds at which the timers fire.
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
        // Of the two twins this stops the older, so c still fires in this step and in the next,
        // when a and b are gone.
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

Task CountAfterPooledWait(int* count, float seconds) {
    co_await BetterWaitForSeconds::Wait(seconds);
    ++*count;
}

TEST(PooledWaits, GrowBeyondThePoolAndAreReusedOnceOver) {
    support::TestWorld world;
    auto* onTop = &BetterWaitForSeconds::Wait(0);
    BetterWaitForSeconds::Pool(*onTop);

    // The first takes the wait from the top, and is the last to give it back.
    int count = 0;
    for (int tenths = 7; tenths > 0; --tenths) CountAfterPooledWait(&count, tenths / 10.f);
    world.Run(0.35);
    // The waits of 0.1, 0.2 and 0.3 seconds are over.
    EXPECT_EQ(count, 3);
    world.Run(0.4);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(&BetterWaitForSeconds::Wait(1), onTop);
    // The wait just handed out has not been given back, so another must come.
    EXPECT_NE(&BetterWaitForSeconds::Wait(1), onTop);
}

}  // namespace
