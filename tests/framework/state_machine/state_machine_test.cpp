/*
 * Follows a two-state door through start, switch and restart by a trace in which + is entering, -
 * is leaving, a bare letter is an update and ! is the change event.
 */
#include "framework/state_machine/state_machine.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using namespace StateMachineSystem;

struct Door : BaseStateManager<Door> {
    struct State : BaseState<Door> {
        State(Door& door, char letter) : BaseState(door), name(letter) {}
        void EnterState() override { _context.trace += {'+', name}; }
        void UpdateState() override { _context.trace += name; }
        void ExitState() override { _context.trace += {'-', name}; }
        char name;
    };

    void InitializeStates() override { _initialState = &shut; }

    State shut{*this, 's'};
    State open{*this, 'o'};
    std::string trace;
};

TEST(StateMachines, RestUntilStartedAndRestartWithoutLeavingTheOldState) {
    support::TestWorld world;
    Door& door = Scene::Current().CreateNode("Door").Add<Door>();
    door.OnStateChanged.Add(&door, [&](BaseState<Door>*) { door.trace += "! "; });
    // Before the start, a step must leave no mark in the trace.
    world.Step();
    door.ManuallyStartStateMachine();
    world.Step();
    door.SwitchState(door.open);
    door.OnActivation();
    world.Run(0.1);
    // There is no -o, as OnActivation drops open without leaving it; shut is updated six times
    // before its +s comes.
    EXPECT_EQ(door.trace, "+s! s-s+o! ssssss+s! ");
}

}  // namespace
