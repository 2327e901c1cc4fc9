/*
 * Checks when a walking agent counts as arrived, both by distance alone and with a facing to take
 * up afterwards. The checks with a facing also turn the agent, so they have to be called again and
 * again until they return true.
 */
#include "game/walking/arrival.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

using ShopSystem::Extensions::HasReachedToTarget;

constexpr auto kYard = R"([
    {"name": "Floor", "components": {"NavFloor": {"size": [30, 1, 30]}}},
    {"name": "Shelf", "position": [3, 0, 5]},
    {"name": "Walker", "components": {"NavAgent": {"stoppingDistance": 0.5}}}])";

TEST(Arrival, CountsTheStoppingDistanceAndWaitsForThePath) {
    support::TestWorld world;
    world.Load(kYard);
    auto& agent = world.At<NavAgent>("Walker");

    // The target already lies within the stopping distance of 0.5, but the path is not ready until
    // the world has stepped.
    agent.SetDestination({0, 0, 0.2f});
    EXPECT_FALSE(HasReachedToTarget(agent));
    world.Step();
    EXPECT_TRUE(HasReachedToTarget(agent));

    agent.SetDestination({0, 0, 5});
    ASSERT_TRUE(world.RunUntil([&] { return HasReachedToTarget(agent); }));
    EXPECT_NEAR(agent.GetNode().Position().z, 4.45f, 0.06f);
}

TEST(Arrival, TurnsFourDegreesACallOnTheSpotAndSteersAgainOnTheNextWalk) {
    support::TestWorld world;
    world.Load(kYard);
    auto& agent = world.At<NavAgent>("Walker");
    // Stopping 0.5 short puts the agent at about z = 5, level with the shelf, which is then 90
    // degrees to its side.
    agent.SetDestination({0, 0, 5.5f});
    world.Run(3);

    const auto callsUntil = [](auto hasArrived) {
        int calls = 0;
        while (!hasArrived() && calls < 100) ++calls;
        return calls;
    };
    // 90 degrees to within 18.2, and on from 72 to 180 to within 11.5.
    EXPECT_EQ(callsUntil([&] { return HasReachedToTarget(agent, world.NodeAt("Shelf")); }), 18);
    // Of the 108 degrees left, 96.5 must be turned. 24 calls make only 96, so it takes 25.
    EXPECT_EQ(callsUntil([&] { return HasReachedToTarget(agent, FromYaw(180)); }), 25);
    EXPECT_FALSE(agent.AutoRotates());

    agent.SetDestination({-5, 0, 5});
    world.Step();
    EXPECT_FALSE(HasReachedToTarget(agent, FromYaw(180)));
    EXPECT_TRUE(agent.AutoRotates());
}

}  // namespace
