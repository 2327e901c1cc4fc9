/*
 * Checks what a store makes of its save: a full one must run and earn without the player, and one
 * closed partway must reopen with the same money and the same areas on sale. Worlds that share a
 * folder live one after the other, each ending before the next opens it.
 */
#include <gmock/gmock.h>

#include "bot/playthrough.h"
#include "game/events/game_events.h"
#include "game/staff/employee_npc.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"
#include "support/temp_folder.h"

namespace playtest {
namespace {

TEST(SavedStore, WhenFullRunsByItselfAndTeachesToClearTheGarbage) {
    StoreWorld world(30);
    SaveFullStore();
    // Written after the full store, so that these values stand whatever that save holds, and
    // before Boot, which starts from them.
    world.preferences.SetInt("SideObjectiveStarted", 0);
    world.preferences.SetInt("AllThrowObjectivesDone", 0);
    SaveMoney(0);
    world.Boot();
    EXPECT_THAT(world.AreasOnSale(), testing::IsEmpty());
    world.Run(120);
    EXPECT_EQ(Scene::Current().FindAll<Units::EmployeeNpcs::EmployeeNpc>().size(), 5u);

    for (const char* pile :
         {"Checkouts/Checkout1/Unlocked/Checkout", "Checkouts/Checkout2/Unlocked/Checkout",
          "Checkouts/Checkout3/Unlocked/Checkout", "VipShelves/VipSucculent1/Unlocked/VipShelf"}) {
        // Read before the walk, since money may be collected as soon as the player arrives.
        const int before = world.Money();
        ASSERT_TRUE(world.WalkTo(world.NodeAt(pile).Find("MoneyPile")->Position())) << pile;
        world.Run(5);
        EXPECT_GT(world.Money(), before) << pile;
    }

    ASSERT_TRUE(world.WalkTo(world.NodeAt("VipShelves/VipWideLeaf1").Position() + Vec3(0.5f, 0, -1.6f)));
    ASSERT_TRUE(world.RunUntil([&] { return world.preferences.GetInt("ThrowObjectiveIndex") == 2; }));
    ASSERT_TRUE(
        world.WalkTo(world.NodeAt("Extensions/VipLounge/Unlocked/TrashBin").Position() - 1.2f * kForward));
    EXPECT_TRUE(world.RunUntil([&] { return world.preferences.GetInt("AllThrowObjectivesDone") == 1; }));
}

TEST(SavedStore, OpensAsItWasLeft) {
    const support::TempFolder folder;
    int money = 0;
    {
        StoreWorld world(30, 1, folder.Path());
        world.Boot();
        ASSERT_TRUE(world.WalkTo(world.Area("checkout_1").MarkerPosition()));
        world.Run(2);
        money = world.Money();
    }
    StoreWorld world(30, 1, folder.Path());
    world.Boot();
    // No money is saved for this second world, so the sum can come only from the folder.
    EXPECT_EQ(world.Money(), money);
    EXPECT_THAT(world.AreasOnSale(), testing::ElementsAre(&world.Area("counter_wide_leaf")));
}

// Each pass opens the folder, compares what is on sale with the list from the pass before, then
// plays until one more unlock. `run` is thus the number of purchases made so far, and the loop
// ends when it equals the number of areas.
TEST(LongSavedStore, WhatWasOnSaleIsOnSaleAfterARestartAtEveryPurchase) {
    const support::TempFolder folder;
    std::vector<std::string> onSale;
    for (std::size_t run = 0;; ++run) {
        StoreWorld world(15, run, folder.Path());
        const auto idsOnSale = [&] {
            std::vector<std::string> ids;
            for (const auto* area : world.AreasOnSale()) ids.push_back(area->Id());
            return ids;
        };
        // Refilled on each pass, so that no purchase has to wait for earnings.
        SaveMoney(100'000);
        world.Boot();
        if (run > 0) {
            ASSERT_EQ(idsOnSale(), onSale) << "after purchase " << run;
        }
        if (run == world.Areas().size()) break;

        bool hasUnlocked = false;
        GameEvents::OnAnythingUnlocked.Add(&world.Player(), [&] { hasUnlocked = true; });
        const autoplay::Playthrough play(run);
        ASSERT_TRUE(world.RunUntil([&] { return hasUnlocked; }, 300)) << "after purchase " << run;
        onSale = idsOnSale();
    }
    // The list from the last purchase: with everything bought, nothing is left on sale.
    EXPECT_THAT(onSale, testing::IsEmpty());
}

}  // namespace
}  // namespace playtest
