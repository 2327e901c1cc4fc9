/*
 * Runs particle effects in a test world and checks them by their live count, their drawn vertices
 * and their stop callbacks. The fixture loads one node named Effect from JSON, the tests move time
 * on with Step or Run, and Drawn rebuilds the shared draw list on request. Effects without
 * playOnEnable emit only after Play.
 */
#include "engine/particles/particle_system.h"

#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

struct StopCounter : Component {
    void OnParticlesStopped() override { ++stops; }
    int stops = 0;
};

struct Particles : testing::Test {
    ParticleSystem& Load(const std::string& fields, const std::string& children = "") {
        world.Load(R"([{"name": "Effect", "components": {"ParticleSystem": {)" + fields +
                   R"(}}, "children": [)" + children + "]}]");
        return world.At<ParticleSystem>("Effect");
    }

    // Clears and refills the shared list on each call, so finish with one span before calling this
    // or Centre again.
    std::span<const FlatVertex> Drawn() {
        list.Clear();
        SystemOf<ParticleSystems>().Draw(list);
        return list.FlatVertices();
    }

    // A sprite is six vertices, two triangles. The corners on their common diagonal count twice,
    // but they lie opposite each other, so the mean is still the centre.
    Vec3 Centre(size_t particle) {
        Vec3 sum = kZero;
        for (const FlatVertex& vertex : Drawn().subspan(particle * 6, 6)) sum += vertex.position;
        return sum / 6.f;
    }

    support::TestWorld world;
    DrawList list;
};

TEST_F(Particles, AsManyAreEmittedAtAnyFrameRate) {
    // Each case runs 2.5 seconds, and a lifetime of 9 keeps every particle alive to be counted.
    // Without a loop, 10.5 per second stops at 10 after the default one-second duration. Looping
    // at 10.2 gives 25.5, so 25, though a 0.05 duration is shorter than a frame at 16 per second.
    // The looping burst fires at 0, 1 and 2 seconds: 21.
    const struct {
        const char* fields;
        size_t alive;
    } cases[] = {
        {R"("rateOverTime": 10.5)", 10},
        {R"("rateOverTime": 10.2, "loop": true, "duration": 0.05)", 25},
        {R"("bursts": [{"count": 7}, {"time": 0.9, "count": 2}])", 9},
        {R"("bursts": [{"count": 7}], "loop": true)", 21},
        {R"("bursts": [{"count": 70}], "maxParticles": 12)", 12},
    };
    for (const auto& c : cases) {
        for (const int rate : {16, 60, 240}) {
            auto& effect = Load(std::string(R"("playOnEnable": true, "lifetime": 9, )") + c.fields);
            for (int frame = 0; frame < rate * 5 / 2; ++frame) world.Step(1.f / static_cast<float>(rate));
            EXPECT_EQ(effect.Particles().size(), c.alive) << c.fields << " at " << rate;
        }
    }
}

TEST_F(Particles, TheStopIsReportedOnceWhenTheLastChildHasFaded) {
    auto& effect =
        Load(R"("duration": 0.1, "stopAction": "Callback")",
             R"({"components": {"ParticleSystem": {"loop": true, "rateOverTime": 20, "lifetime": 1}}})");
    const int& stops = effect.GetNode().Add<StopCounter>().stops;
    effect.Play();
    world.Run(2);
    effect.Stop();
    // Child particles born just before Stop live for 1 second, so at 0.9 some remain and the
    // parent still counts as playing.
    world.Run(0.9);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(stops, 0);
    world.Run(1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(stops, 1);

    // A pooled effect may be given back and handed out again within one frame.
    effect.Play();
    // The report waits for a step, so a Play in the same frame cancels it and the count stays at
    // 1.
    effect.Stop(LivingParticles::Clear);
    effect.Play();
    world.Run(1);
    EXPECT_EQ(stops, 1);

    effect.Stop(LivingParticles::Clear);
    EXPECT_TRUE(Drawn().empty());
    world.Step();
    EXPECT_EQ(stops, 2);
}

TEST_F(Particles, SwitchingOffOrDestroyingEndsAnEffectQuietly) {
    auto& effect =
        Load(R"("loop": true, "rateOverTime": 20, "playOnEnable": true, "stopAction": "Callback")");
    const int& stops = effect.GetNode().Add<StopCounter>().stops;
    world.Run(0.5);
    effect.GetNode().SetActive(false);
    // Play has no effect on an inactive node; playOnEnable starts the effect again on
    // reactivation.
    effect.Play();
    world.Run(0.5);
    EXPECT_TRUE(Drawn().empty());

    effect.GetNode().SetActive(true);
    world.Run(0.5);
    EXPECT_FALSE(Drawn().empty());
    EXPECT_EQ(stops, 0);

    effect.GetNode().Destroy();
    world.Run(0.1);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Particles, FootprintsLieFlatOnAlternateSidesOfTheWayWalked) {
    auto& effect =
        Load(R"("loop": true, "rateOverDistance": 1, "sideOffset": 0.2, "facing": "Ground", "size": 1)");
    effect.GetNode().SetRotation(FromYaw(90));
    effect.Play();
    // Prints are due at distances 1 and 2, both within the step from 0.7 to 2.5, and each lands at
    // its own distance instead of at 2.5. The jump to 50 adds none.
    for (const float x : {0.f, 0.7f, 2.5f, 50.f}) {
        effect.GetNode().SetPosition({x, 0, 0});
        world.Step();
    }
    ASSERT_EQ(effect.Particles().size(), 2u) << "being put elsewhere leaves no trail";
    EXPECT_THAT(Centre(0), Near(Vec3(1, 0, -0.2f)));
    EXPECT_THAT(Centre(1), Near(Vec3(2, 0, 0.2f)));
    EXPECT_THAT(Drawn()[0].position, Near(Vec3(0.5f, 0, 0.3f))) << "the sprite's bottom is the heel";
}

TEST_F(Particles, ALoopingSignFollowsItsOwnerWithoutABlinkAndGoesAtOnce) {
    auto& sign = Load(R"("loop": true, "duration": 0.7, "lifetime": 0.7, "bursts": [{}], "space": "Local",
                         "clearOnStop": true)");
    sign.Play();
    // Duration equals lifetime, so each new particle must replace the old in the same step: a gap
    // would count 0, an overlap 2.
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        ASSERT_EQ(sign.Particles().size(), 1u) << frame;
    }
    sign.GetNode().SetPosition({3, 2, 1});
    EXPECT_THAT(Centre(0), Near(Vec3(3, 2, 1)));
    sign.Stop();
    EXPECT_FALSE(sign.IsPlaying());
}

TEST_F(Particles, TheyRiseAndFadeWithoutDrawingOnTheGamesGenerator) {
    // A copy taken before loading. The random rotation needs a draw, and the final numbers match
    // only if it came from another generator.
    RandomGenerator untouched = Service<RandomGenerator>();
    auto& effect = Load(R"("bursts": [{}], "speed": 5, "gravity": 10, "lifetime": 2, "rotation": [0, 360],
                           "colors": ["#FF0000"], "alphaOverLife": [[0, 1], [1, 0]])");
    effect.Play();
    world.Run(0.5);
    // Height after 0.5 seconds is 5 * 0.5 - 10 * 0.25 / 2 = 1.25; a quarter of the lifetime has
    // passed, so alpha is 0.75.
    EXPECT_THAT(Centre(0), Near(Vec3(0, 1.25f, 0), 0.05f));
    EXPECT_EQ(Drawn()[0].color.g, 0);
    EXPECT_NEAR(Drawn()[0].color.a, 0.75f, 0.01f);
    EXPECT_EQ(Random::Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(Particles, SettingsThatWouldHangOrNeverFireAreRefused) {
    // The burst at 1 falls on the end of the default one-second duration, so it would never fire.
    for (const char* fields : {R"("duration": 0)", R"("rateOverTime": 1e30)", R"("bursts": [{"time": 1}])"})
        EXPECT_THROW(Load(fields), ContentError) << fields;
}

}  // namespace
}  // namespace engine
