/*
 * Turns hand-made SDL events into touches through QueuePointerEvent and checks their ids and
 * positions.
 */
#include "desktop/window/pointer_events.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace desktop {
namespace {

using namespace engine;

/// A dense display: two pixels to each unit of the window.
void Send(Input& input, const SDL_Event& event) {
    QueuePointerEvent(event, {200, 400}, {400, 800}, input);
    // A queued event shows up in Touches only once a frame begins, so each Send is a frame of its
    // own.
    input.BeginFrame();
}

TEST(PointerEvents, TheLeftButtonIsTheFirstFingerCountedFromTheBottom) {
    Input input;
    Send(input, {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_TRUE(input.Touches().empty());

    Send(input, {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 100}});
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 0);
    // The position is the middle of the window unit, scaled by 2 and flipped: x = (10 + 0.5) * 2 =
    // 21 and y = 800 - (100 + 0.5) * 2 = 599.
    EXPECT_LT(glm::distance(input.PointerPosition(), Vec2(21, 599)), 0.01f);
}

TEST(PointerEvents, FingersTakeTheLowestFreeId) {
    Input input;
    const struct {
        Uint32 type;
        SDL_FingerID finger;
        int id;
    } steps[] = {{SDL_FINGERDOWN, 71, 0}, {SDL_FINGERDOWN, 72, 1}, {SDL_FINGERUP, 71, 0},
                 {SDL_FINGERDOWN, 73, 0}, {SDL_FINGERUP, 72, 1},   {SDL_FINGERUP, 73, 0}};
    // Finger 71 takes 0 and 72 takes 1. Lifting 71 frees 0, which 73 then gets, while 72 keeps its
    // 1 until it lifts.
    for (const auto& step : steps) {
        Send(input, {.tfinger = {.type = step.type, .fingerId = step.finger}});
        const TouchPhase phase = step.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended;
        // Other fingers may still be down, so the touch is looked up by the phase this step
        // caused.
        const auto touch = std::ranges::find(input.Touches(), phase, &Touch::phase);
        ASSERT_NE(touch, input.Touches().end());
        EXPECT_EQ(touch->fingerId, step.id) << step.finger;
    }
}

}  // namespace
}  // namespace desktop
