/*
 * Queues touches as a platform would between frames and checks what each `BeginFrame` makes of
 * them. Events wait in the queue until a frame takes them, and what a frame reports holds until
 * the next one. The primary pointer is the finger that was pressed while no other was down.
 */
#include "engine/input/input.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Steps a frame and tells the primary pointer's state: 'D'own, 'H'eld, 'U'p.
std::string NextFrame(Input& input) {
    input.BeginFrame();
    return std::string(input.PointerDown() ? "D" : "") + (input.PointerHeld() ? "H" : "") +
           (input.PointerUp() ? "U" : "");
}

TEST(Input, TapsQuickerThanAFrameAreAllSeenWhereTheyHappened) {
    Input input;
    input.QueuePress(0, {10, 10});
    input.QueueMove(0, {15, 10});
    input.QueueRelease(0, {20, 10});
    input.QueuePress(1, {70, 70});
    input.QueueRelease(1, {70, 70});

    // A press and its release are never reported in the same frame. The first frame stops at the
    // press, still at (10, 10), the second takes the move and the release, and the other finger's
    // tap waits for the third.
    EXPECT_EQ(NextFrame(input), "DH");
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    EXPECT_EQ(NextFrame(input), "U");
    EXPECT_EQ(input.PointerPosition(), Vec2(20, 10));
    EXPECT_EQ(NextFrame(input), "DH");
    EXPECT_EQ(NextFrame(input), "U");
    EXPECT_EQ(NextFrame(input), "");
    EXPECT_TRUE(input.Touches().empty());
}

TEST(Input, ASecondFingerIsReportedOnlyWithMultiTouchAndNeverBecomesThePointer) {
    for (const bool multiTouch : {true, false}) {
        Input input;
        input.SetMultiTouch(multiTouch);
        input.QueuePress(4, {10, 10});
        input.BeginFrame();
        input.QueuePress(5, {90, 90});
        EXPECT_EQ(NextFrame(input), "H");
        EXPECT_EQ(input.Touches().size(), multiTouch ? 2u : 1u);
        EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);

        input.QueueMove(5, {80, 80});
        input.QueueRelease(4, {10, 10});
        // Finger 5 is still down, yet it doesn't take over: the pointer stays up, at finger 4's
        // last place.
        EXPECT_EQ(NextFrame(input), "U");
        EXPECT_EQ(NextFrame(input), "");
        EXPECT_EQ(input.PointerPosition(), Vec2(10, 10));
    }
}

TEST(Input, CancellingReleasesTheHeldPointerOnce) {
    Input input;
    input.QueuePress(0, {10, 10});
    input.BeginFrame();
    input.CancelTouches();
    EXPECT_EQ(NextFrame(input), "U");
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Cancelled);
    // The platform may still report the release of a cancelled finger; it must not count as a
    // second one.
    input.QueueRelease(0, {10, 10});
    EXPECT_EQ(NextFrame(input), "");
}

}  // namespace
}  // namespace engine
