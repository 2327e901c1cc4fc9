/*
 * Runs the jump tween, the camera shake and the camera extensions in simulated time and checks
 * them part way as well as at the end.
 */
#include "engine/camera/virtual_camera.h"
#include "framework/motion/camera_shake.h"
#include "framework/motion/motion_extension.h"
#include "support/near.h"
#include "support/test_world.h"

namespace {

using support::TestWorld;

TEST(FancyJump, SquashesFirstAndLandsAsItWas) {
    TestWorld world;
    world.Load(R"([{"name": "Frog", "rotation": [0, 40, 0], "scale": 2}])");
    Node& frog = world.NodeAt("Frog");
    const Tween jump = MotionExtension::DOFancyJump(frog, {3, 0, 0}, 2, 1, 0.25f, 2);

    world.Run(0.3);
    // The squashed height is 0.25 itself and not that share of the frog's scale of 2, which would
    // be 0.5.
    EXPECT_THAT(frog.LocalScale(), Near(Vec3(2, 0.25f, 2), 0.15f));
    world.Run(1.85);
    EXPECT_TRUE(jump.IsRunning());
    world.Run(0.1);
    EXPECT_FALSE(jump.IsRunning());
    EXPECT_THAT(frog.Position(), Near(Vec3(3, 0, 0)));
    EXPECT_THAT(frog.LocalScale(), Near(Vec3(2)));
    EXPECT_LT(AngleBetween(frog.Rotation(), FromYaw(40)), 0.1f);
}

TEST(CameraShake, FadesOrHoldsAndCompletesOnlyTheLastShake) {
    TestWorld world;
    world.Load(R"([{"name": "Eye", "components": {"CameraNoise": {}, "CameraShake": {}}}])");
    auto& shake = world.At<TW::Kessit::Utilities::CameraShake>("Eye");
    const auto& noise = world.At<CameraNoise>("Eye");
    int completions = 0;
    shake.OnComplete = [&] { ++completions; };

    shake.Shake(4, 1);
    world.Run(0.5);
    // Half of the 1 second is gone, so half of the 4 is left.
    EXPECT_NEAR(noise.AmplitudeGain(), 2, 0.1);
    shake.Shake(3, 1, false);
    world.Run(0.9);
    // The first shake would have ended 0.4 seconds ago, yet that does not cut off the second,
    // which holds 3 without fading.
    EXPECT_EQ(noise.AmplitudeGain(), 3);
    world.Run(0.2);
    EXPECT_EQ(noise.AmplitudeGain(), 0);
    EXPECT_EQ(completions, 1);
}

TEST(CameraExtensions, LockAnAxisAndWaitForAPlayerWhoTurnedBack) {
    TestWorld world;
    world.Load(R"([{"name": "Player", "tag": "Player", "position": [2, 0, 0]},
        {"name": "Eye", "components": {"VirtualCamera": {"follow": "/Player"},
            "CameraBody": {"followOffset": [0, 5, -8]}, "CameraAxisLock": {"_lockX": true}, "CameraNoLookBack": {}}}])");
    const auto walk = [&, &player = world.NodeAt("Player")](float distance) {
        for (int step = 0; step < 100; ++step) {
            player.SetPosition(player.Position() + kForward * distance / 100.f);
            world.Step();
        }
        return world.At<VirtualCamera>("Eye").View().position;
    };
    // The offset alone would give x 2, but the lock keeps x at 0; z is 3 - 8 = -5.
    EXPECT_THAT(walk(3), Near(Vec3(0, 5, -5)));
    EXPECT_THAT(walk(-2), Near(Vec3(0, 5, -5), 0.05f));
    // The player went back to z 1 and is now at 2, still short of the 3 reached before, so the
    // camera waits.
    EXPECT_THAT(walk(1), Near(Vec3(0, 5, -5), 0.05f));
    // The player passes 3 and ends at 5, so the camera moves on to 5 - 8 = -3.
    EXPECT_THAT(walk(3), Near(Vec3(0, 5, -3)));
}

}  // namespace
