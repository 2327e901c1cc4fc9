/*
 * Coroutines of a component are run against a stepped test world, and what they leave behind is
 * compared with the time that has passed. The fixture makes the world, a node and an actor; the
 * actor's coroutines record progress in its counters, which the tests read between steps. A
 * routine goes through StartRoutine, while a task is just called and runs by itself.
 */
#include <gmock/gmock.h>

#include "engine/time/waits.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Actor : Component {
    Routine Tick(float interval) {
        for (;;) {
            ++ticks;
            co_await Seconds(interval);
        }
    }

    Task Rest(float seconds) { co_await Seconds(seconds); }

    Task RestThenMove() {
        co_await Rest(0.5f);
        co_await GetNode().TweenPosition(kUp, 0.25f);
        co_await Rest(0.25f);
        finishedAt = Time::Now();
    }

    // The first wait matters: a routine runs at once inside StartRoutine, before the test has
    // stored the handle that is stopped here.
    Routine StopItself() {
        co_await NextFrame();
        handle.Stop();
        ++ticks;
        co_await Until([] { return true; });
        ++ticks;
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("wilted");
    }

    Routine AwaitFailure() {
        co_await Fail();
        ++ticks;
    }

    Routine TickInRealTime() {
        co_await RealSeconds(1);
        ++ticks;
    }

    RoutineHandle handle;
    int ticks = 0;
    double finishedAt = 0;
};

struct Routines : testing::Test {
    // Members are built in the order declared, and the node needs the current scene, so the world
    // stays first.
    support::TestWorld world;
    Node& node = Scene::Current().CreateNode("Actor");
    Actor& actor = node.Add<Actor>();
};

TEST_F(Routines, RunAtOnceAndAWaitOfZeroStillYieldsAFrame) {
    actor.StartRoutine(actor.Tick(0));
    EXPECT_EQ(actor.ticks, 1);
    world.Step();
    EXPECT_EQ(actor.ticks, 2);
}

TEST_F(Routines, AwaitingTasksAndTweensLosesNoFrame) {
    // The waits add up to 0.5 + 0.25 + 0.25 = 1, so the tolerance leaves no room for an extra
    // frame at a handover.
    actor.RestThenMove();
    world.Run(2);
    EXPECT_NEAR(actor.finishedAt, 1, 1e-3);
}

TEST_F(Routines, DeactivationStopsRoutinesButNotTasksOrDelayedCalls) {
    const RoutineHandle routine = actor.StartRoutine(actor.Tick(0.1f));
    const Task task = actor.Rest(10);
    int calls = 0;
    actor.CallAfter(0.5f, [&] { ++calls; });
    actor.CallAfter(5, [&] { ++calls; });

    node.SetActive(false);
    world.Run(1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(task.IsRunning());
    EXPECT_EQ(calls, 1);

    // Six seconds will have passed by the end, so the call due at 5 would have fired and the
    // ten-second rest would still be running, had destruction not ended both.
    node.Destroy();
    world.Run(5);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(calls, 1);
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWait) {
    actor.handle = actor.StartRoutine(actor.StopItself());
    world.Run(1);
    EXPECT_EQ(actor.ticks, 1);
}

TEST_F(Routines, AnExceptionEndsItsAwaiterAndIsLoggedOnce) {
    actor.StartRoutine(actor.AwaitFailure());
    world.Run(1);
    EXPECT_EQ(actor.ticks, 0);
    EXPECT_THAT(world.TakeErrors(), ElementsAre("wilted"));
}

TEST_F(Routines, GameTimeIsCappedAndStandsStillWhileRealTimeGoesOn) {
    actor.StartRoutine(actor.TickInRealTime());
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(Time::Now(), 1 / 15.f);

    // Real time adds up to 0.5 + 0.25 + 0.25 = 1 second, through the capped step, the zero scale
    // and the lost focus, which is just enough for the one tick.
    Time::SetScale(0);
    world.Run(0.25);
    Time::SetScale(1);
    world.SetFocus(false);
    world.Run(0.25);
    EXPECT_FLOAT_EQ(Time::Now(), 1 / 15.f);
    EXPECT_EQ(actor.ticks, 1);
}

}  // namespace
}  // namespace engine
