/*
 * Runs virtual cameras in a test world and checks the pose and view that the brain gives the main
 * camera. The fixture has two: "Follow", live at first with priority 12, and "Show", with 9, which
 * looks at a node 39 further along x. `Eye().x` therefore tells how far a blend has gone. Tests
 * change priorities, targets or stages and then step the world, as the brain acts on them during a
 * step.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_stages.h"
#include "engine/camera/virtual_camera.h"
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

// Stands before the camera in the scene, so its `OnCreate` sees whether the main camera is already
// in place by then.
struct EarlyLooker : Component {
    void OnCreate() override { seen = Camera::Main()->GetNode().Position(); }
    Vec3 seen = kZero;
};
// Lets the scene's JSON name the component.
REGISTER_TYPE(EarlyLooker);

struct Cameras : testing::Test {
    Cameras() {
        world.Load(R"([
            {"name": "Player", "position": [1, 0, 0], "components": {"EarlyLooker": {}}},
            {"name": "Far", "position": [40, 0, 0]},
            {"name": "Main", "components": {"Camera": {}, "CameraBrain": {"blendTime": 1}}},
            {"name": "Show", "rotation": [50, 0, 0], "components": {
                "VirtualCamera": {"priority": 9, "follow": "/Far", "fieldOfView": 30},
                "CameraBody": {"followOffset": [0, 20, -16], "damping": 0.5}}},
            {"name": "Follow", "rotation": [50, 0, 0], "components": {
                "VirtualCamera": {"priority": 12, "follow": "/Player"},
                "CameraBody": {"followOffset": [0, 20, -16], "damping": [0, 0, 0.5]}}}])");
    }

    Vec3 Eye() { return world.NodeAt("Main").Position(); }
    Camera& Main() { return world.At<Camera>("Main"); }
    VirtualCamera& Show() { return world.At<VirtualCamera>("Show"); }

    support::TestWorld world;
};

TEST_F(Cameras, TheMainCameraIsPosedForComponentsThatAreCreatedBeforeIt) {
    // The player's place (1, 0, 0) plus the offset (0, 20, -16).
    EXPECT_THAT(world.At<EarlyLooker>("Player").seen, Near(Vec3(1, 20, -16)));
    EXPECT_THAT(Main().GetNode().Euler(), Near(Vec3(50, 0, 0), 0.01f));

    world.Load("[]");
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, ConversionsAgreeWithTheMatricesAndWithEachOther) {
    const Vec3 point(3, 1, 4);
    const Vec3 screen = Main().WorldToScreen(point);
    const Vec4 clip = Main().ProjectionMatrix() * Main().ViewMatrix() * Vec4(point, 1);

    EXPECT_GT(screen.x, 270) << "+X is to the right";
    EXPECT_GT(screen.y, 480) << "+Z is up the screen";
    // Clip space runs from -1 to 1, so adding 1 and multiplying by half of the 540 by 960 screen
    // gives pixels.
    EXPECT_THAT((Vec2(clip) / clip.w + 1.f) * Vec2(270, 480), Near(Vec2(screen), 0.01f));
    EXPECT_THAT(Main().ScreenToWorld(screen), Near(point));
    const Ray ray = Main().ScreenToRay(screen);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), Near(point));
    // The camera looks down by 50 degrees, so a point straight above it lies behind it, which
    // shows as a negative depth.
    EXPECT_LT(Main().WorldToViewport(Eye() + kUp).z, 0);
}

TEST_F(Cameras, TheViewKeepsItsHeightBetweenTheAspectLimitsAndItsWidthBeyond) {
    // Measures the width and height of the view 10 units before the camera, from its lower left
    // corner.
    const auto extentAt = [&](Vec2 size) {
        world.screen.size = size;
        const Vec3 corner = Main().ViewportToWorld({0, 0, 10});
        return Vec2(glm::distance(corner, Main().ViewportToWorld({1, 0, 10})),
                    glm::distance(corner, Main().ViewportToWorld({0, 1, 10})));
    };
    const Vec2 portrait = extentAt({540, 960});
    // 2 * 10 * tan(20°), from a field of view of 40 degrees.
    EXPECT_NEAR(portrait.y, 7.279f, 0.01f);
    // 1080 by 2340 is narrower than 9:16, so the width is kept and the height grows. At 2560 by
    // 720 the width is held to 1.4 times the height that a portrait screen shows.
    EXPECT_NEAR(extentAt({1080, 2340}).x, portrait.x, 0.01f);
    EXPECT_NEAR(extentAt({768, 1024}).y, portrait.y, 0.01f);
    EXPECT_NEAR(extentAt({2560, 720}).x, portrait.y * 1.4f, 0.01f);
    // A screen without a size must not lead to a division by zero.
    EXPECT_TRUE(std::isfinite(extentAt({0, 0}).x));
}

TEST_F(Cameras, TheBodyLagsOnItsDampedAxesAndLetsGoWhenDisabledOrWithoutATarget) {
    world.Step();
    Node& player = world.NodeAt("Player");
    player.SetPosition({5, 0, 10});
    world.Run(0.5);
    // Only z is damped: x follows at once, while z covers 1 - 1/e of its 10 units, or 6.32, in a
    // time equal to the damping.
    EXPECT_THAT(Eye(), Near(Vec3(5, 20, -16 + 6.32f), 0.02f));

    const Vec3 held = Eye();
    world.At<CameraBody>("Follow").SetEnabled(false);
    world.Run(1);
    EXPECT_THAT(Eye(), Near(held));

    world.At<CameraBody>("Follow").SetEnabled(true);
    player.Destroy();
    world.Run(1);
    // The full offset from the player's last place, not the lagging z of -9.68: enabled again, the
    // body starts without its old lag, and it stays there once the player is gone.
    EXPECT_THAT(Eye(), Near(Vec3(5, 20, -6)));
}

TEST_F(Cameras, AHigherPriorityIsBlendedToOrCutTo) {
    auto& brain = world.At<CameraBrain>("Main");
    world.Step();
    Show().SetPriority(12);
    world.Step();
    EXPECT_NE(brain.LiveCamera(), &Show()) << "an equal does not take over";

    Show().SetPriority(13);
    world.Run(0.5);
    // Halfway through a blend of one second: x is between 1 and 40, and the field of view between
    // 40 and 30.
    EXPECT_NEAR(Eye().x, 20.5f, 0.01f);
    EXPECT_NEAR(Main().View().fieldOfView, 35, 0.01f);
    world.Run(0.6);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(Eye().x, 40, 0.01f);

    // With `Cut` the time of 1 has no effect, and a single step is enough.
    brain.SetDefaultBlend({BlendStyle::Cut, 1});
    Show().GetNode().SetActive(false);
    world.Step();
    EXPECT_NEAR(Eye().x, 1, 0.01f);
}

TEST_F(Cameras, InterruptedAndRetargetedBlendsKeepTheirSpeed) {
    world.Step();
    float x = Eye().x;
    float stride = 0;
    for (int frame = 0; frame < 200; ++frame) {
        // Starts a blend, turns it back before its end, starts it again and then gives the camera
        // another target, all while the view is moving.
        if (frame == 0 || frame == 50) Show().SetPriority(13);
        if (frame == 30) Show().SetPriority(9);
        if (frame == 80) Show().SetFollow(&world.NodeAt("Player"));
        world.Step();
        // `exchange` stores the new stride and returns the last one, so the assertion limits the
        // change of speed between frames rather than the speed.
        const float before = std::exchange(stride, Eye().x - x);
        x = Eye().x;
        ASSERT_NEAR(stride, before, 0.15f) << frame;
    }
    // "Show" is live and now follows the player too, hence x = 1.
    EXPECT_NEAR(x, 1, 0.01f);
}

TEST_F(Cameras, AimAndNoiseActOnWhatTheExtensionsLeave) {
    struct Level : CameraExtension {
        // Runs between the body and the aim. The aim's target is also at height 2, so the camera
        // must look level; an aim worked out before this would look down from 20.
        void AfterBody(VirtualCamera&, CameraView& view) override { view.position.y = 2; }
    };
    Node& follow = world.NodeAt("Follow");
    follow.Add<Level>();
    follow.Add<CameraAim>().SetTrackedOffset({0, 2, 0});
    auto& noise = follow.Add<CameraNoise>();
    noise.SetAmplitudeGain(2);

    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.Step();
        // Since the aim alone gives no rotation, the whole angle is the noise.
        widest = std::max(widest, AngleBetween(Main().View().rotation, kNoRotation));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(1), testing::Lt(3.6f)));

    noise.SetAmplitudeGain(0);
    world.Step();
    EXPECT_THAT(Eye(), Near(Vec3(1, 2, -16)));
    EXPECT_THAT(Main().GetNode().Forward(), Near(kForward));
}

TEST_F(Cameras, AnOrbitalBodyTurnsItsOffsetAndAGroupAimLooksAtTheMiddle) {
    world.Load(R"([
        {"name": "Left", "position": [0, 0, -10]},
        {"name": "Right", "position": [0, 0, 10]},
        {"name": "Main", "components": {"Camera": {}, "CameraBrain": {}}},
        {"name": "Circling", "components": {
            "VirtualCamera": {"follow": "/Left"},
            "OrbitalCameraBody": {"followOffset": [0, 0, -10], "heading": 90},
            "GroupCameraAim": {"group": ["/Left", "/Right"]}}}])");
    world.Step();
    // A heading of 90 turns the offset (0, 0, -10) into (-10, 0, 0), which is added to Left's
    // place.
    EXPECT_THAT(Eye(), Near(Vec3(-10, 0, -10)));
    // The middle of the two is the origin. With Right destroyed, only Left counts, and it lies
    // straight along +X.
    EXPECT_THAT(Main().GetNode().Forward(), Near(Normalized(Vec3(1, 0, 1))));

    world.NodeAt("Right").Destroy();
    world.Run(0.1);
    EXPECT_THAT(Main().GetNode().Forward(), Near(kRight));
}

}  // namespace
}  // namespace engine
