/*
 * Checks that particle effects return to their pool in their original form and only once, and that
 * idle sparkles are spread evenly over the plants. A small scene supplies the factory with a pool
 * of one effect, which the tests take, play and wait for.
 */
#include "game/effects/particle_factory.h"

#include "support/near.h"
#include "support/test_world.h"

namespace {

using namespace Effects;

// Binds the factory that sits on the same node, so that other objects can be given it by the
// container.
struct EffectsTestInstaller : Installer {
    void InstallBindings(Container& container) override {
        container.Bind(GetNode().Require<ParticleFactory>());
    }
};
// Registration is what lets the scene JSON below name this component.
REGISTER_TYPE(EffectsTestInstaller);

// All six kinds of effect use the same data with pool index 0, so an effect taken as confetti can
// come back as a hire effect. Its template has scale 2 and plays for 0.5 seconds.
struct PooledEffects : testing::Test {
    PooledEffects() {
        world.AddFile("data/Puff.json", R"({"ParticleSo": {"PoolIndex": 0}})");
        world.AddFile("templates/puff.json", R"({"scale": 2, "components": {
            "PooledParticle": {"particleData": "Puff"}, "ParticleSystem": {"duration": 0.5, "rateOverTime": 50}}})");
        world.Load(R"([{"name": "Effects", "components": {"EffectsTestInstaller": {}, "ParticleFactory": {
            "_poolHolder": ".", "_productsInfo": [{"productPoolCount": 1, "productTemplates": ["puff"]}],
            "confettiParticleSo": "Puff", "musicalParticleSo": "Puff", "hireParticleSo": "Puff",
            "upgradeParticleSo": "Puff", "plantUpgradeParticleSo": "Puff", "plantIdleParticleSo": "Puff"}}}])");
        world.Step();
    }

    ParticleFactory& Factory() { return world.At<ParticleFactory>("Effects"); }

    support::TestWorld world;
};

TEST_F(PooledEffects, ComeBackAsTheyWereMadeAndOnlyOnce) {
    // One round lets the effect run out, the other sends it back after 0.2 seconds. Even then it
    // is still active one step later and disappears only afterwards.
    for (const bool isSentBackEarly : {false, true}) {
        PooledParticle& effect = Factory().GetConfettiParticle();
        effect.OnRelease(kUp, nullptr);
        effect.GetNode().SetLocalScale(Vec3(5));
        world.Run(0.2);
        if (isSentBackEarly) effect.ManuelSendToPool(false);
        world.Step();
        EXPECT_TRUE(effect.GetNode().IsActive());

        ASSERT_TRUE(world.RunUntil([&] { return !effect.GetNode().IsActive(); }));
        // The scale was set to 5 while the effect was out, and its return has to restore the
        // template's 2.
        EXPECT_THAT(effect.GetNode().LocalScale(), Near(Vec3(2)));
        // The first request gets the returned effect again. The second must get another one; had
        // the effect entered the pool twice, it would be handed out twice.
        EXPECT_EQ(&Factory().GetHireParticle(), &effect);
        EXPECT_NE(&Factory().GetHireParticle(), &effect);
    }
}

TEST_F(PooledEffects, OnePlantInEveryTenSparkles) {
    std::vector<int> sparkling;
    for (int plant = 0; plant < 20; ++plant)
        if (Factory().CanPlayIdleParticle()) sparkling.push_back(plant);
    // Only the distance is checked, so the first sparkle may fall on any of the first ten plants.
    ASSERT_EQ(sparkling.size(), 2u);
    EXPECT_EQ(sparkling[1] - sparkling[0], 10);
}

}  // namespace
