/*
 * Tweens are started on nodes of a test world, time is run to a chosen moment, and the node's
 * transform and the count of completions are checked. Values in mid-flight are compared with a
 * tolerance, but end values mostly exactly, since a finished tween has to land on its target
 * without rounding. The later tests cover lifetime: killing, destroyed nodes, nesting, and
 * completion from within an update.
 */
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

struct Tweens : testing::Test {
    support::TestWorld world;
    Node& node = Scene::Current().CreateNode("Pot");
};

TEST(Eases, MatchTheirCurvesHalfWay) {
    // An Out curve is its In curve turned round, so at half way the two add up to 1: 0.25 and 0.75
    // for the quads, -0.0877 and 1.0877 for the backs.
    const std::pair<Ease, float> cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},    {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 0.0625f}, {Ease::OutQuart, 0.9375f},  {Ease::InBack, -0.0877f},
        {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.7656f}, {Ease::OutCirc, 0.866f},
    };
    for (const auto& [ease, halfWay] : cases) EXPECT_NEAR(Eased(ease, 0.5f), halfWay, 1e-3) << int(ease);
}

TEST_F(Tweens, ADelayedJumpStartsFromWhereTheNodeIsThen) {
    int completions = 0;
    node.TweenLocalJump({4, 0, 0}, 1.5f, 1).SetEase(Ease::Linear).SetDelay(1).OnComplete([&] {
        ++completions;
    });
    world.Run(0.5);
    // The node is moved during the delay. At 1.5 s the jump is half done: x is 2 + (4 - 2) / 2 = 3
    // and y is at its full height. A start taken at creation would give x = 2.
    node.SetPosition({2, 0, 0});
    world.Run(1);
    EXPECT_THAT(node.Position(), Near(Vec3(3, 1.5f, 0)));
    world.Run(2);
    EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, PunchesAndYoyosComeBackToRest) {
    node.PunchScale({0, -0.2f, 0}, 0.1f).SetEase(Ease::Linear);
    // Two yoyo loops are one way out and one back, so at 0.05 s this tween is at its far end, just
    // as the punch is at its deepest, 1 - 0.2 = 0.8.
    node.TweenPosition(kUp, 0.05f).SetYoyoLoops(2);
    world.Run(0.05);
    EXPECT_THAT(node.LocalScale(), Near(Vec3(1, 0.8f, 1)));
    EXPECT_THAT(node.Position(), Near(kUp));
    world.Run(1);
    EXPECT_EQ(node.LocalScale(), kOne);
    EXPECT_EQ(node.Position(), kZero);
}

TEST_F(Tweens, ASequencePlaysItsPartsInOrderOfTimeEvenInOneLongFrame) {
    Sequence(node)
        .Insert(0.02f, node.TweenScale(3, 0.01f))
        .Insert(0, node.TweenScale(2, 0.01f))
        .Append(node.TweenY(5, 1));
    // Both scalings end within this one step. The one to 3 was inserted first but starts later, so
    // playing them in order of insertion would leave the scale at 2.
    world.Step(0.06f);
    EXPECT_EQ(node.LocalScale(), Vec3(3));
    CompleteTweens(node);
    EXPECT_EQ(node.Position().y, 5);
}

TEST_F(Tweens, KilledOrOrphanedOnesNeverComplete) {
    Node& other = Scene::Current().CreateNode("Other");
    Node& doomed = Scene::Current().CreateNode("Doomed");
    int completions = 0;
    Tween suicidal = other.TweenScale(2, 0.01f);
    suicidal.OnUpdate([&] { suicidal.Kill(); });
    // Four ways to end early: killed through its node, its node destroyed, tied to another node
    // that is destroyed, and killed from its own update.
    for (const Tween tween :
         {node.TweenY(1, 1), doomed.TweenY(1, 1), other.TweenY(1, 1).TieTo(doomed), suicidal})
        tween.OnComplete([&] { ++completions; });
    // It shares its node with two of the tweens that end, and lasts longer than the run, so it
    // must still be going.
    const Tween bystander = other.TweenLocalRotation(Vec3(0, 90, 0), 5);

    KillTweens(node);
    doomed.Destroy();
    world.Run(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(bystander.IsRunning());
}

TEST(TweenEnds, ASequenceTakesThePartsOfItsPartsWithIt) {
    support::TestWorld world;
    Node& node = Scene::Current().CreateNode("Box");
    const Tween innermost = node.TweenY(1, 1);
    Sequence(node).Append(Sequence(node).Append(innermost));
    world.Run(1.1);
    EXPECT_EQ(node.Position().y, 1);
    EXPECT_FALSE(innermost.IsRunning());
}

TEST(TweenEnds, ATweenMayBeCompletedFromItsOwnUpdate) {
    support::TestWorld world;
    Node& node = Scene::Current().CreateNode("Box");
    int completions = 0;
    // The update completes the very tween that is being updated. The completion must still be
    // counted once, not again when the outer update goes on.
    node.TweenY(1, 1).OnUpdate([&] { CompleteTweens(node); }).OnComplete([&] { ++completions; });
    world.Step();
    EXPECT_EQ(node.Position().y, 1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
