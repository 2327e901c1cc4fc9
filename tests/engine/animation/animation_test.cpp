/*
 * Checks how an animation player blends, loops and synchronises clips, by playing artificial ones
 * and reading the result off a single joint. LastJoint samples the player's current pose on a
 * skeleton and returns the last joint's matrix, while running the test world moves the player on.
 * The closing tests use content instead: an Animator that picks clips by a bool, and a mixer file
 * that must be refused.
 */
#include "engine/animation/animator.h"
#include "engine/animation/linear_mixer.h"
#include "engine/animation/pose.h"
#include "engine/assets/model.h"
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// The joint's X tells the phase of the clip, and its Y which clip it is.
Clip Probe(float duration, float mark) {
    Clip clip;
    clip.duration = duration;
    // X rises evenly from 0 to 1 over the clip while Y stays at the mark. A clip of 0.5 seconds
    // marked 20 thus reads (0.5, 20) after 0.25 seconds.
    clip.tracks.push_back({JointIdOf("hips"), {{0, duration}, {{0, mark, 0}, {1, mark, 0}}}, {}, {}});
    return clip;
}

Mat4 LastJoint(const AnimationPlayer& player, const Skeleton& skeleton) {
    Pose pose(skeleton);
    player.AddTo(pose);
    std::vector<Mat4> matrices(skeleton.joints.size());
    pose.ComputeSkinMatrices(matrices);
    return matrices.back();
}

struct Animation : testing::Test {
    Animation() { gait.clips = {{&idle, 0}, {&walk, 2}, {&run, 6}}; }

    // Column 3 of the matrix is its translation, of which X and Y are kept.
    Vec2 PhaseAndMark() const { return LastJoint(player, skeleton)[3]; }

    const Skeleton skeleton{{{JointIdOf("root"), -1, {}}, {JointIdOf("hips"), 0, {}}}};
    const Clip idle = Probe(4, 0), walk = Probe(1, 10), run = Probe(0.5f, 20);
    LinearMixer gait;
    support::TestWorld world;
    AnimationPlayer& player = Scene::Current().CreateNode("Figure").Add<AnimationPlayer>();
};

TEST_F(Animation, ClipsCrossFadeAndPlayingAgainDoesNotRestart) {
    player.Play({&walk});
    world.Run(1.25);
    player.Play({&walk});
    // 1.25 seconds of a one-second loop leave 0.25; a restart by the second Play would have given
    // 0.
    EXPECT_THAT(PhaseAndMark(), Near(Vec2(0.25f, 10)));

    player.Play({.clip = &idle, .fade = 1, .speed = 2});
    EXPECT_TRUE(player.IsPlaying({&idle}));
    EXPECT_FALSE(player.IsPlaying({&walk}));
    world.Run(0.5);
    // Halfway through the fade both clips count equally. Walk has gone on from 0.25 to 0.75, idle
    // at double speed is at 0.5 * 2 / 4 = 0.25, and the marks 10 and 0 average 5.
    EXPECT_THAT(PhaseAndMark(), Near(Vec2((0.75f + 0.25f) / 2, 5)));
    world.Run(1);
    EXPECT_THAT(PhaseAndMark(), Near(Vec2(0.75f, 0)));
}

TEST_F(Animation, NoChangeOfMindMakesThePoseJump) {
    const Clip others[] = {Probe(1, 3), Probe(1, 17)};
    const Clip* clips[] = {&idle, &run, &idle, &walk, &others[0], &others[1], &run, &idle};
    player.Play({&idle});
    for (const Clip* clip : clips) {
        const float before = PhaseAndMark().y;
        player.Play({.clip = clip, .fade = 0.5f});
        // Each clip is replaced 0.2 seconds into a 0.5-second fade, so several are blended at
        // once. The switch itself may hardly move the mark, although the clips' marks range from 0
        // to 20.
        EXPECT_NEAR(PhaseAndMark().y, before, 1.5f);
        world.Run(0.2);
    }
    world.Run(0.5);
    EXPECT_NEAR(PhaseAndMark().y, 0, 1e-3f);
}

TEST_F(Animation, AOneOffHoldsItsEndAndAnInactivePlayerStandsStill) {
    const ClipTransition once{.clip = &walk, .fade = 0, .loop = false};
    player.Play(once);
    world.Run(2);
    EXPECT_FALSE(player.IsPlaying(once));
    // After 2 seconds the phase stands at 1, so the clip is held at its end and has not wrapped to
    // 0.
    EXPECT_THAT(PhaseAndMark(), Near(Vec2(1, 10)));

    player.GetNode().SetActive(false);
    // An inactive player accepts the clip but does not advance it: the result below is 0.5,
    // without the 0.25 seconds spent inactive.
    player.Play(once);
    world.Run(0.25);
    player.GetNode().SetActive(true);
    world.Run(0.5);
    EXPECT_THAT(PhaseAndMark(), Near(Vec2(0.5f, 10)));
}

TEST_F(Animation, AMixerCoversOneMixedStrideInEachCycle) {
    // At speed 4, halfway between walk and run, the mark is 15. A walk cycle covers 2 * 1 = 2 and
    // a run cycle 6 * 0.5 = 3, so the mixed stride is 2.5 and the rate 4 / 2.5 = 1.6 cycles a
    // second. Speed 9 lies above the last threshold: run plays alone, sped up to 9 / 3 = 3.
    const struct {
        float speed, mark, cyclesPerSecond;
    } cases[] = {{0, 0, 0.25f},     {0.02f, 0.1f, 0.28f}, {1, 5, 1}, {2, 10, 1},
                 {4, 15, 4 / 2.5f}, {6, 20, 2},           {9, 20, 3}};
    for (const auto& c : cases) {
        // Cutting to idle without a fade makes the mixer begin anew for each case.
        player.Play({.clip = &idle, .fade = 0});
        player.Play(gait);
        player.SetFloat(ParameterIdOf("Speed"), c.speed);
        world.Run(0.25);
        player.Play(gait);
        EXPECT_THAT(PhaseAndMark(), Near(Vec2(c.cyclesPerSecond / 4, c.mark))) << c.speed;
    }
}

TEST_F(Animation, TheLegsKeepTheirStepFromOneMixerToAnother) {
    // A copy is a different mixer to the player, so this is a real change and not a repeated Play.
    // The phase must carry over: 0.3 + 0.3 = 0.6, where a restart would read 0.3.
    const LinearMixer carrying = gait;
    player.SetMixerParameter(2);
    player.Play(gait);
    world.Run(0.3);
    player.Play(carrying);
    world.Run(0.3);
    EXPECT_THAT(PhaseAndMark(), Near(Vec2(0.6f, 10)));
}

TEST_F(Animation, AnAnimatorPicksClipsOfAnotherFileByItsBool) {
    world.Load(R"([{"name": "Figure", "components": {"Animator": {"condition": "Open",
        "whenFalse": {"clip": "people/clips#idle", "loop": false},
        "whenTrue": {"clip": "people/clips#walk"}}}}])");
    auto& animator = world.At<Animator>("Figure");
    const ClipTransition closing{&LoadAsset<Clip>("people/clips#idle")};
    const ClipTransition opening{&LoadAsset<Clip>("people/clips#walk")};
    const Skeleton& figure = *LoadAsset<Mesh>("people/player").skeleton;
    const Mat4 closed = LastJoint(animator, figure);
    // The bool starts out false, which selects the closing clip, but as a one-off already at its
    // end.
    EXPECT_FALSE(animator.IsPlaying(closing)) << "it starts with the closing behind it";

    animator.SetBool(ParameterIdOf("Other"), true);
    EXPECT_FALSE(animator.IsPlaying(opening));
    animator.SetBool(ParameterIdOf("Open"), true);
    world.Run(0.3);
    EXPECT_TRUE(animator.IsPlaying(opening));
    EXPECT_NE(LastJoint(animator, figure), closed);

    animator.SetBool(ParameterIdOf("Open"), false);
    // No step runs in between, so the switch has to take effect within SetBool.
    EXPECT_TRUE(animator.IsPlaying(closing));
}

TEST_F(Animation, AMixerWithThresholdsOutOfOrderIsRefused) {
    // The thresholds fall from 6 to 3, and loading must fail with an error that speaks of
    // "rising".
    world.AddFile("data/gait.json", R"({"LinearMixer": {"clips": [
        {"clip": "people/clips#run", "threshold": 6}, {"clip": "people/clips#walk", "threshold": 3}]}})");
    EXPECT_THAT([] { LoadAsset<LinearMixer>("gait"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("rising")));
}

}  // namespace
}  // namespace engine
