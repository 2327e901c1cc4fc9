/*
 * Drives trigger volumes, ray casts and a moving body through a small world and checks the
 * outcome. The fixture loads three nodes and gives each a listener, and all of them write to one
 * shared list. A test moves or switches nodes, steps the world and compares the list, which is
 * emptied as it is read, so the order of events is checked as well as their number.
 */
#include "engine/physics/trigger.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes "Walker+Shelf" for an enter and "Walker-Shelf" for an exit.
struct Listener : Component {
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}

    void OnTriggerEnter(Trigger& other) override { Hear("+", other, onEnter); }
    void OnTriggerExit(Trigger& other) override { Hear("-", other, onExit); }
    void Hear(const char* sign, Trigger& other, std::function<void()>& reaction) {
        heard.push_back(GetNode().Name() + sign + other.GetNode().Name());
        // The reaction is taken out before it runs, so it happens once, even if it causes further
        // events on the same listener.
        if (reaction) std::exchange(reaction, nullptr)();
    }

    std::vector<std::string>& heard;
    std::function<void()> onEnter, onExit;
};

struct Triggers : testing::Test {
    Triggers() {
        world.Load(R"([
            {"name": "Walker", "position": [-20, 0, 0],
             "components": {"CapsuleTrigger": {"sensor": true, "center": [0, 1, 0]}}},
            {"name": "Shelf", "rotation": [0, 90, 0], "scale": [1, 1, 2],
             "components": {"BoxTrigger": {"size": [1, 1, 5]}}},
            {"name": "Bin", "position": [5, 0, 0], "components": {"SphereTrigger": {"radius": 1}}}])");
        for (const char* name : {"Walker", "Shelf", "Bin"}) world.NodeAt(name).Add<Listener>(heard);
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    std::vector<std::string> WalkTo(float x) {
        world.NodeAt("Walker").SetPosition({x, 0, 0});
        world.Run(0.1);
        return Heard();
    }

    std::vector<std::string> heard;
    // Declared after the list, so it is destroyed first: the listeners hold a reference to that
    // list.
    support::TestWorld world;
};

TEST_F(Triggers, SensorsMeetVolumesOnceAndFixturesIgnoreEachOther) {
    // The shelf is 5 × 2 long and turned to lie along X, so it ends at ±5; the bin spans 4 to 6.
    // Shelf and bin overlap from the start and nothing is heard of it, as neither is a sensor.
    EXPECT_THAT(WalkTo(-5.6f), IsEmpty());
    EXPECT_THAT(WalkTo(-5.4f), ElementsAre("Walker+Shelf", "Shelf+Walker"));
    EXPECT_THAT(WalkTo(2), IsEmpty());
    EXPECT_THAT(WalkTo(6), ElementsAre("Walker-Shelf", "Shelf-Walker", "Walker+Bin", "Bin+Walker"));

    world.NodeAt("Bin").SetPosition({50, 0, 0});
    EXPECT_THAT(WalkTo(6), ElementsAre("Walker-Bin", "Bin-Walker"));
}

TEST_F(Triggers, OnlyWhatOutlastsItsSceneHearsOfTheEnd) {
    WalkTo(0);
    world.NodeAt("Walker").KeepAcrossScenes();
    world.Load("[]");
    EXPECT_THAT(Heard(), ElementsAre("Walker-Shelf"));
}

TEST_F(Triggers, SwitchingOffReportsExitsAtOnceAndSwitchingOnAtTheNextStep) {
    WalkTo(0);
    world.At<Trigger>("Walker").SetEnabled(false);
    EXPECT_THAT(Heard(), ElementsAre("Walker-Shelf", "Shelf-Walker"));
    world.At<Trigger>("Walker").SetEnabled(true);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(WalkTo(0), ElementsAre("Shelf+Walker", "Walker+Shelf"));

    world.NodeAt("Shelf").SetActive(false);
    EXPECT_THAT(Heard(), ElementsAre("Shelf-Walker", "Walker-Shelf"));
    world.NodeAt("Shelf").SetActive(true);
    WalkTo(0);

    world.NodeAt("Shelf").Destroy();
    EXPECT_THAT(WalkTo(0), ElementsAre("Shelf-Walker", "Walker-Shelf"));
    EXPECT_THAT(WalkTo(1), IsEmpty());
}

TEST_F(Triggers, WhoHasNotHeardOfAnEnterHearsOfNoExit) {
    world.NodeAt("Walker").Add<Listener>(heard);
    // The walker is switched off inside the first enter, before its other listener and the shelf
    // have heard of it, so they hear no exit either.
    world.At<Listener>("Walker").onEnter = [&] { world.NodeAt("Walker").SetActive(false); };
    EXPECT_THAT(WalkTo(5), ElementsAre("Walker+Shelf", "Walker-Shelf"));
}

TEST_F(Triggers, SwitchingOffDuringAnExitFinishesItInsideThatCall) {
    WalkTo(5);
    world.At<Listener>("Walker").onExit = [&] {
        world.At<Trigger>("Walker").SetEnabled(false);
        heard.emplace_back("off");
    };
    // The three exits still due arrive inside SetEnabled, before "off" is written.
    EXPECT_THAT(WalkTo(20), ElementsAre("Walker-Shelf", "Shelf-Walker", "Walker-Bin", "Bin-Walker", "off"));
}

TEST_F(Triggers, ARayHitsTheNearestActiveVolume) {
    // The direction is not of unit length, yet the hit lies at 5 + 1 = 6, the near side of the
    // bin.
    const Ray ray{{10, 0, 0}, {-2, 0, 0}};
    EXPECT_THAT(Physics::CastRay(ray).value().point, Near(Vec3(6, 0, 0)));
    world.At<Trigger>("Bin").SetEnabled(false);
    EXPECT_EQ(Physics::CastRay(ray).value().trigger, &world.At<Trigger>("Shelf"));
    EXPECT_FALSE(Physics::CastRay({ray.origin, kRight}));
}

TEST(Body, FliesOnAParabola) {
    support::TestWorld world(50);
    Node& ball = Scene::Current().CreateNode("Ball");
    // After 2 s the starting speed has given −2g and the fall 2²/2 · g = 2g. They cancel, and 3 ·
    // 2 = 6 along X is left.
    ball.Add<Body>().SetVelocity(Vec3(3, 0, 0) - kGravity);
    world.Run(2);
    EXPECT_THAT(ball.Position(), Near(Vec3(6, 0, 0)));
}

}  // namespace
}  // namespace engine
