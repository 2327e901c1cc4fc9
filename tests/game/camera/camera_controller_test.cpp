/*
 * Checks which virtual camera is live while timed views come and go, and how pending camera
 * assignments replace each other. The rig tests start a view on the controller, run the world for
 * a while and ask the brain for the live camera's name. The last test uses a camera manager alone
 * and records the order of its callbacks in a string.
 */
#include "game/camera/camera_controller.h"

#include "game/camera/camera_manager.h"
#include "support/near.h"
#include "support/test_world.h"

namespace {

// A rig with four virtual cameras. Follow has priority 12 and is the one that is live again when a
// view ends.
struct CameraRig : testing::Test {
    CameraRig() {
        world.Load(R"([{"name": "Target"}, {"name": "Other"},
            {"name": "Eye", "components": {"Camera": {}, "CameraBrain": {}}},
            {"name": "Rig", "components": {"CameraController": {"followCamera": "Follow", "staticLookCamera": "Still",
                                            "transitionCamera": "Transition", "customerCamera": "Customer"}},
             "children": [{"name": "Follow", "position": [1, 2, 3], "components": {"VirtualCamera": {"priority": 12}}},
                          {"name": "Still", "components": {"VirtualCamera": {}}},
                          {"name": "Transition", "components": {"VirtualCamera": {}}},
                          {"name": "Customer", "components": {"VirtualCamera": {}}}]}])");
    }

    // Moves time on before it looks, so successive calls add up: 1.3 and then 0.2 ask at 1.3 and
    // 1.5 seconds.
    std::string LiveAfter(double seconds) {
        world.Run(seconds);
        return world.At<CameraBrain>("Eye").LiveCamera()->GetNode().Name();
    }

    auto& Rig() { return world.At<::CameraSystem::CameraController>("Rig"); }

    support::TestWorld world;
};

// The first view lasts 1.4 seconds. A request made meanwhile returns a task that is not running
// and changes neither target nor duration: after 1.3 seconds, well past the second request's 0.1,
// the first target is still shown. At 1.5 seconds Follow is back and a new request is accepted.
TEST_F(CameraRig, ASecondTargetIsIgnoredWhileOneIsShown) {
    const Task first = Rig().CameraTransition(&world.NodeAt("Target"), 1.4f);
    EXPECT_FALSE(Rig().CameraTransition(&world.NodeAt("Other"), 0.1f).IsRunning());
    EXPECT_EQ(LiveAfter(1.3), "Transition");
    EXPECT_EQ(world.At<VirtualCamera>("Rig/Transition").Follow(), &world.NodeAt("Target"));
    EXPECT_EQ(LiveAfter(0.2), "Follow");
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(Rig().CameraTransition(&world.NodeAt("Other"), 1).IsRunning());
}

// The still view starts at 0.5 seconds and lasts 0.36, so it ends at 0.86. It is live at 0.8, and
// at 0.9 Follow has taken over, although the customer view was asked to last 2.4 seconds.
TEST_F(CameraRig, AStillViewTakesOverAndTheFirstToEndHandsBack) {
    Rig().CustomerCameraTransition(&world.NodeAt("Target"), 2.4f);
    EXPECT_EQ(LiveAfter(0.5), "Customer");
    Rig().MakeSmoothTransition(0.36f);
    EXPECT_EQ(LiveAfter(0.3), "Still");
    // The still camera has been put where Follow stands, at 1, 2, 3, so the view does not jump.
    EXPECT_THAT(world.NodeAt("Rig/Still").Position(), Near(Vec3(1, 2, 3)));
    EXPECT_EQ(LiveAfter(0.1), "Follow");
}

TEST(CameraManager, ANewAssignmentReplacesThePendingOne) {
    using namespace Cameras::Scripts;
    support::TestWorld world;
    world.Load(R"([{"name": "Eye", "components": {"Camera": {}, "CameraBrain": {}, "VirtualCamera": {},
        "CameraManager": {"cameraBrain": ".", "virtualCameraData": [{"virtualCamera": ".", "canShake": true}]}}}])");
    // The loaded node has no shake component of its own; canShake is what brings it in.
    EXPECT_TRUE(world.NodeAt("Eye").Get<CameraShake>());
    EXPECT_EQ(world.At<VirtualCamera>("Eye").Priority(), 1);

    std::string calls;
    CameraManager& manager = *CameraManager::Instance();
    // Both calls come before any time has passed. The first start callback must therefore be
    // deferred, not run inside the call, or "old" would appear in the record.
    manager.AssignCamera(
        CameraType::Main, [&] { calls += "old "; }, {}, 1, 1, BlendStyle::Cut);
    manager.AssignCamera(
        CameraType::Main, [&] { calls += "start "; }, [&] { calls += "end"; }, 0.5f, 1, BlendStyle::Linear);
    world.Run(1.6);
    EXPECT_EQ(calls, "start end");
    EXPECT_EQ(world.At<CameraBrain>("Eye").DefaultBlend().style, BlendStyle::Linear);
}

}  // namespace
