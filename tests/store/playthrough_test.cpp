/*
 * Checks that the report of an automatic playthrough notices trouble, and notices none where there
 * is none. Each test hands PlayWith one mishap, which strikes halfway through the run, and then
 * reads the figure of the report that should show it.
 */
#include "bot/playthrough.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "game/checkout/package.h"
#include "game/customers/customer_npc.h"
#include "game/money/currency_manager.h"
#include "game/money/money_stack_area.h"
#include "game/products/product.h"
#include "game/staff/employee_npc.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"

namespace {

using namespace ShopSystem;
using autoplay::Report;
using playtest::StoreWorld;

/// Two minutes of business in the full store, in the middle of which `mishap` happens.
Report PlayWith(const std::function<void(StoreWorld&)>& mishap) {
    StoreWorld world(15);
    playtest::SaveFullStore();
    world.Boot();
    // Watches from before the mishap, so that the report spans the time on both sides of it.
    autoplay::Playthrough play(1);
    world.Run(60);
    mishap(world);
    world.Run(60);
    const Report report = play.Close([&world] { world.Step(); });
    // Comes after Close, so the finished report keeps its error count.
    world.TakeErrors();
    return report;
}

TEST(Playthrough, FindsNothingAmissInAStoreThatRunsWell) {
    const Report report = PlayWith([](StoreWorld&) {});
    EXPECT_TRUE(report.IsClean()) << report.ToJson();
    EXPECT_TRUE(report.firstSale);
    EXPECT_LT(report.longestWalk, 45);
}

TEST(Playthrough, NoticesMoneyThatVanishesOrComesFromNowhere) {
    int swept = 0;
    const Report robbed = PlayWith([&swept](StoreWorld&) {
        for (auto* pile : Scene::Current().FindAll<CurrencySystem::MoneyStackArea>()) {
            // The sum is read before the reset empties the pile.
            swept += RoundToInt(pile->GetCurrentSumMoneyValue());
            pile->ResetAllItems();
        }
    });
    // With nothing swept, the comparison below would hold even if no loss were noticed.
    ASSERT_GT(swept, 0);
    EXPECT_EQ(robbed.moneyUnaccounted, swept);

    const Report gifted = PlayWith([](StoreWorld& world) {
        world.Get<CurrencySystem::CurrencyManager>().UpdateCurrency(CurrencySystem::CurrencyType::Money, 1);
    });
    // Missing money counts as positive, surplus money as negative.
    EXPECT_EQ(gifted.moneyUnaccounted, -1);
}

// The product and the package are taken from their pools and let go with no holder; the customer
// is just taken. That makes three.
TEST(Playthrough, NoticesPooledObjectsThatNothingHolds) {
    const Report report = PlayWith([](StoreWorld& world) {
        world.Get<ProductFactory>().GetProduct(0).OnRelease(kZero, nullptr);
        world.Get<FactorySystem::PackageFactory>().GetProduct(0).OnRelease(kZero, nullptr);
        world.Get<Units::CustomerNpcs::CustomerNpcFactory>().GetProduct(0);
    });
    EXPECT_EQ(report.itemsUnaccounted, 3);
    EXPECT_EQ(report.moneyUnaccounted, 0);
}

TEST(Playthrough, NoticesErrorsAndWalksThatNeverEnd) {
    const Report report = PlayWith([](StoreWorld&) {
        Log::Error("something broke");
        // At speed zero an employee on his way never arrives. The 60 seconds that remain are
        // enough to pass the limit of 45 that a good run stays under.
        for (auto* employee : Scene::Current().FindAll<Units::EmployeeNpcs::EmployeeNpc>())
            employee->GetNode().Require<NavAgent>().SetSpeed(0);
    });
    EXPECT_EQ(report.errors, 1);
    EXPECT_GT(report.longestWalk, 45);
}

}  // namespace
