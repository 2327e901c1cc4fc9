/*
 * Checks that a gate counts those in its trigger and closes only when the last has left, whether
 * by walking away or by being switched off.
 */
#include "game/gate/gate.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "support/test_world.h"

namespace {

TEST(Gate, StaysOpenUntilTheLastOneHasPassed) {
    support::TestWorld world;
    world.AddFile("templates/walker.json",
                  R"({"components": {"SphereTrigger": {"sensor": true}, "GateInteractor": {}}})");
    world.Load(R"([{"template": "fixtures/gate", "components": {"Gate": {"Animator": "."}}},
                   {"name": "First", "template": "walker"}, {"name": "Second", "template": "walker"}])");
    // Runs for 0.1 seconds first, so that the trigger and the animator have caught up with the
    // latest change.
    const auto isOpen = [&] {
        world.Run(0.1);
        return world.At<Animator>("Gate").GetBool(ParameterIdOf("Open"));
    };

    EXPECT_TRUE(isOpen());
    // The first walker is now 20 units away, but the second still stands in the gate and holds it
    // open.
    world.NodeAt("First").SetPosition({0, 0, 20});
    EXPECT_TRUE(isOpen());
    world.NodeAt("Second").SetActive(false);
    EXPECT_FALSE(isOpen());
}

}  // namespace
