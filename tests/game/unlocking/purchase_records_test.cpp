/*
 * Checks how the remaining cost of a purchase is stored, read back against a changed price and
 * judged as paid off. Records with the same type and id share one entry in the preferences, so a
 * later record takes up what an earlier one wrote.
 */
#include "game/unlocking/purchase_records.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace PurchaseSystem {
namespace {

using CurrencySystem::CurrencyType;

TEST(PurchaseRecords, AStoredRemainderIsReconciledWithTheCurrentCost) {
    support::TestWorld world;
    // Paying 200 of 500 leaves 300, and the update itself writes it to the preferences.
    PurchasableSaveData({{true, {CurrencyType::Money, 500}}}, {"Storage", "0"})
        .UpdateRemainingCostData(CurrencyType::Money, 200);
    EXPECT_EQ(
        world.preferences.GetString("PurchasableSaveData_Storage_0"),
        R"({"_isPurchased":false,"remainingCostData":[{"IsActive":true,"CurrencyData":{"CurrencyType":0,"Amount":300}}]})");

    // The stored 300 is capped by the current cost, so 250 wins over it while 800 does not. An
    // inactive cost ignores it and keeps its 800, and a gem cost without a stored value starts in
    // full at 7.
    const struct {
        std::vector<PriceData> cost;
        int money, gems;
    } cases[] = {
        {{{true, {CurrencyType::Money, 250}}}, 250, 0},
        {{{true, {CurrencyType::Money, 800}}}, 300, 0},
        {{{false, {CurrencyType::Money, 800}}}, 800, 0},
        {{{true, {CurrencyType::Money, 500}}, {true, {CurrencyType::Gem, 7}}}, 300, 7},
    };
    for (const auto& c : cases) {
        const PurchasableSaveData record(c.cost, {"Storage", "0"});
        EXPECT_EQ(record.GetRemainingCostAmount(CurrencyType::Money), c.money);
        EXPECT_EQ(record.GetRemainingCostAmount(CurrencyType::Gem), c.gems);
    }
}

TEST(PurchaseRecords, OnlyAnActiveCostThatIsPaidOffMakesItReady) {
    support::TestWorld world;
    PurchasableSaveData record({{false, {CurrencyType::Gem, 0}}, {true, {CurrencyType::Money, 50}}},
                               {"Shelf", "1"});
    EXPECT_FALSE(record.CheckIsReadyToPurchase());
    // Paying 80 towards 50 stops at 0 and does not go negative.
    record.UpdateRemainingCostData(CurrencyType::Money, 80);
    EXPECT_EQ(record.GetRemainingCostAmount(CurrencyType::Money), 0);
    EXPECT_TRUE(record.CheckIsReadyToPurchase());
}

}  // namespace
}  // namespace PurchaseSystem
