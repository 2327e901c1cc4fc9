/*
 * Plays the opening of a new game the way a player does: walk, wait, serve, collect and buy. The
 * small steps return bool and are chained with &&, so the first that fails stops the chain.
 * EarnAndBuy builds on them to finance and buy one area, and the main test strings the purchases
 * together against time limits.
 */
#include <gmock/gmock.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_box.h"
#include "engine/time/time.h"
#include "game/staff/employee_npc.h"
#include "playtest/store_content.h"
#include "playtest/store_world.h"

namespace playtest {
namespace {

/// A new player's first minutes, by pointer input alone, at several frame rates.
class Tutorial : public testing::TestWithParam<int> {
protected:
    // A new game has no saved index yet and counts as objective 1.
    int Objective() const { return world.preferences.GetInt("ObjectiveIndex", 1); }
    // Waits for exactly this objective; one that is skipped over makes it fail.
    bool Reaches(int objective) {
        return world.RunUntil([&] { return Objective() == objective; });
    }
    bool WalkTo(std::string_view path, Vec3 offset = kZero) {
        return world.WalkTo(world.NodeAt(path).Position() + offset);
    }
    bool FetchPlants() { return WalkTo("Counters/CounterWideLeaf", {0, 0, -1.8f}) && Linger(1.5); }
    bool StockShelf() { return WalkTo("Shelves/ShelfWideLeaf1", {-1.9f, 0, 0}) && Linger(1); }
    bool Serve() { return WalkTo("Checkouts/Checkout1/Unlocked/Checkout/Register"); }
    bool Collect() { return WalkTo("Checkouts/Checkout1/Unlocked/Checkout/MoneyPile") && Linger(1.5); }
    // Returns true just so that it can stand in a && chain.
    bool Linger(double seconds) {
        world.Run(seconds);
        return true;
    }

    // Works until the wallet covers the price, for ten rounds at most, then buys. An ASSERT in
    // here leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the
    // test as well.
    void EarnAndBuy(std::string_view id) {
        auto& area = world.Area(id);
        for (int round = 0; world.Money() < area.RemainingMoney(); ++round)
            ASSERT_TRUE(round < 10 && FetchPlants() && StockShelf() && Serve() && Linger(12) && Collect())
                << id;
        // Read after the earning rounds, which may themselves move the objective on.
        const int next = Objective() + 1;
        const bool wasCarrying = world.Player().IsCarrying();
        ASSERT_TRUE(world.WalkTo(area.MarkerPosition()) && Reaches(next)) << id;

        // He stood on the price, inside what now appears. He is moved out of it, and it hands him nothing
        // before he walks up to it.
        Linger(1.5);
        const NavAgent& player = world.Player().Agent();
        for (const NavObstacle* obstacle : area.GetNode().GetAllInChildren<NavObstacle>())
            EXPECT_GT(obstacle->WorldFootprint().DistanceTo(OnGround(player.GetNode().Position())),
                      player.Radius() - 0.01f)
                << id;
        EXPECT_EQ(world.Player().IsCarrying(), wasCarrying) << id;
        EXPECT_EQ(Objective(), next) << id;
    }

    StoreWorld world{GetParam()};
};

TEST_P(Tutorial, IsPlayedToItsEndInTime) {
    world.Boot();
    const double start = Time::Now();
    for (const char* id : {"checkout_1", "counter_wide_leaf", "shelf_wide_leaf_1"})
        ASSERT_NO_FATAL_FAILURE(EarnAndBuy(id));
    // The three purchases lead from objective 1 to 4, so fetching, stocking and serving bring 5, 6
    // and 7.
    ASSERT_TRUE(FetchPlants() && Reaches(5));
    ASSERT_TRUE(StockShelf() && Reaches(6));
    ASSERT_TRUE(Serve() && Reaches(7));
    EXPECT_LT(Time::Now() - start, 90) << "the first sale";

    for (const char* id : {"shelf_wide_leaf_2", "cashier_1", "office"})
        ASSERT_NO_FATAL_FAILURE(EarnAndBuy(id));
    ASSERT_TRUE(WalkTo("Extensions/Office/Unlocked/HrDesk/Spot") && Linger(1));
    support::Tap(world, world.NodeAt("Interface/HrUpgrades/Body/Rows/Amount/Buy/Button"));
    EXPECT_LT(Time::Now() - start, 8 * 60);

    EXPECT_NE(Scene::Current().Find<Units::EmployeeNpcs::EmployeeNpc>(), nullptr);
    EXPECT_EQ(world.AreasOnSale().size(), FinalAreaIds().size());
    EXPECT_TRUE(WalkTo("Gate"));
}

// The parameter becomes the frame rate of the world, so the whole course must work at each of the
// three.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, Tutorial, testing::Values(60, 30, 15));

}  // namespace
}  // namespace playtest
