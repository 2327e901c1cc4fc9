#include "bot/pilot.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/scene/template.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"

namespace {

using playtest::StoreWorld;

Task WalkThere(autoplay::Pilot& pilot, Vec3 goal, bool& isThere) {
    co_await pilot.WalkTo(goal);
    isThere = true;
}

TEST(Pilot, OneWhoBacksOutOfAPocketBesideALineGoesRoundTheLine) {
    // Whichever way his hand wavers.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        StoreWorld world(30);
        playtest::SaveFullStore();
        world.Boot();
        // The line of the VIP station by the lounge's west wall, full, and the test player in the pocket
        // between the line and the wall, on his way to the front of the station beyond the line's head.
        world.AddFile("templates/stander.json", R"({"components": {"NavAgent": {"radius": 0.56}}})");
        for (const float z : {29.25f, 27.9f, 26.55f})
            Scene::Current().Instantiate(LoadAsset<Template>("stander"), {8.8f, 0, z}, kNoRotation);
        world.Player().Agent().Warp({8.07f, 0, 28.57f});
        autoplay::Pilot pilot(world.Player(), seed);
        bool isThere = false;
        WalkThere(pilot, {10.2f, 0, 30.16f}, isThere);
        EXPECT_TRUE(world.RunUntil([&] { return isThere; }, 70)) << seed;
        // Some 6 m round the line.
        EXPECT_LT(pilot.LongestWalk(), 15) << seed;
    }
}

}  // namespace
