/*
 * Checks where the store's camera puts things on the screen, by projecting world points to pixels
 * and comparing them with the edges of interface nodes. Each test boots a store and runs it for
 * three seconds first, since the first objective takes the camera to its target. Covered are
 * framing in several window shapes, following a walking player, and holding a view still.
 */
#include "engine/camera/camera.h"

#include <gmock/gmock.h>

#include "engine/ui/ui_rect.h"
#include "game/camera/camera_controller.h"
#include "game/objectives/objective_ui.h"
#include "playtest/store_world.h"
#include "support/near.h"

namespace {

using namespace engine;

// Three upright windows and one lying on its side, since the framing has to hold for either.
constexpr std::array kWindowShapes{Vec2(540, 960), Vec2(1080, 2340), Vec2(768, 1024), Vec2(1280, 720)};

/// In pixels from the bottom of the screen.
float ScreenHeightOf(Vec3 point) {
    return Camera::Main()->WorldToScreen(point).y;
}
float LowerEdgeOf(const Node& node) {
    return node.LocalToWorld(Vec3(UiRect::BoundsOf(&node).Min(), 0)).y;
}

TEST(StoreCamera, FramesThePlayerAndAShownTargetInTheMiddleOfTheViewBelowTheTopBar) {
    playtest::StoreWorld world;
    world.Boot();
    // The first objective's own look at its target is over; its arrow stays at the checkout.
    world.Run(3);
    auto& camera = world.Get<CameraSystem::CameraController>();
    Node& checkout = world.NodeAt("Checkouts/Checkout1");
    const Node& arrow = world.Get<ObjectiveSystem::Arrow3D>().GetNode();
    ASSERT_TRUE(arrow.IsActive());
    const Node& backing = world.NodeAt("Interface/Hud/Backing");
    const Node& panel = world.NodeAt("Interface/Objective/Panel");

    for (const Vec2 shape : kWindowShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        world.screen.size = shape;
        world.Run(0.5);
        // The view runs from 0 at the bottom up to the bar's lower edge, so its middle is half
        // that height. The tolerance is one percent of the window, 9.6 pixels at 960.
        EXPECT_NEAR(ScreenHeightOf(world.PlayerPosition()), LowerEdgeOf(backing) / 2, 0.01f * shape.y);

        const Task shown = camera.CameraTransition(&checkout, 1.4f);
        // Measured while the shot of the target is still on; half a second later, at 1.7, the task
        // has to be over.
        world.Run(1.2);
        const float panelBottom = LowerEdgeOf(panel);
        EXPECT_LT(panelBottom, 0.9f * shape.y);
        EXPECT_NEAR(ScreenHeightOf(checkout.Position()), panelBottom / 2, 0.01f * shape.y);
        // The arrow bobs by half a unit above its tip, and is one and a half high.
        EXPECT_LT(ScreenHeightOf(arrow.Position() + 2.f * kUp), panelBottom);
        world.Run(0.5);
        EXPECT_FALSE(shown.IsRunning());
    }
}

TEST(StoreCamera, KeepsAWalkingPlayerNearTheMiddleOfTheView) {
    playtest::StoreWorld world;
    world.Boot();
    world.Run(3);
    const Vec3 start = world.PlayerPosition();
    const Vec3 goal = start + Vec3(5, 0, 0);
    for (int frame = 0; frame < 45; ++frame) {
        // Steered anew before each step, as the direction to the goal changes while he walks.
        world.SteerTowards(goal);
        world.Step();
    }
    // A player who stands still would be centred anyway, and the check below would prove nothing.
    ASSERT_GT(distance(world.PlayerPosition(), start), 3.f) << "the player does not walk";
    const Vec3 shown = Camera::Main()->WorldToScreen(world.PlayerPosition());
    const Vec2 middle = world.screen.size / 2.f;
    EXPECT_LT(std::abs(shown.x - middle.x), 0.02f * world.screen.size.y);
    world.LetGo();
}

TEST(StoreCamera, AStillViewHoldsWhereTheFollowCameraShowedFrom) {
    playtest::StoreWorld world;
    world.Boot();
    world.Run(3);
    const Vec3 seenFrom = Camera::Main()->GetNode().Position();
    const Task still = world.Get<CameraSystem::CameraController>().MakeSmoothTransition(0.36f);
    // Still within the 0.36 seconds of the hold; the further 0.1 takes it past the end.
    world.Run(0.3);
    EXPECT_THAT(Camera::Main()->GetNode().Position(), Near(seenFrom));
    world.Run(0.1);
    EXPECT_FALSE(still.IsRunning());
}

}  // namespace
