/*
 * Puts stored records with numbers out of range into the preferences and then makes the save
 * objects that read them. A refused record has to start over as a whole, report one error and
 * leave the old text under a second key. The last test covers the other source of bad numbers, a
 * negative price given by the caller.
 */
#include <functional>

#include <gmock/gmock.h>

#include "game/money/currency_save_data.h"
#include "game/shelves/shelf_stack_owner.h"
#include "game/unlocking/purchasable_world_object.h"
#include "game/unlocking/purchase_records.h"
#include "support/test_world.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Its id makes the key PurchasableWorldObjectSaveData_Area, and its price is 100. A result of 100
// therefore means that the stored record was dropped.
int RemainingMoneyOfTheArea() {
    return UnlockableSystem::PurchasableWorldObjectSaveData({100, 0, 0}, {"Area"})
        .RemainingCostData()
        .MoneyAmount;
}

TEST(SavedNumbers, BeyondWhatPlayReachesAreRefusedWithTheirRecordWhichStartsOver) {
    // What a fresh record holds depends on its kind: the full price for something to buy, 0 for
    // currency and shelf stock. In the second row the stored 50 is within range, yet the -1 beside
    // it sends the price back to 100.
    const struct {
        const char* key;
        const char* stored;
        const char* field;
        /// Makes the record, and gives the number that was refused as the record has it now.
        std::function<int()> load;
        int expected;
    } cases[] = {
        {"PurchasableWorldObjectSaveData_Area",
         R"({"isPurchased":false,"remainingPriceData":{"MoneyAmount":-2000000000,"GemAmount":0,"RewardedAmount":0}})",
         "MoneyAmount", RemainingMoneyOfTheArea, 100},
        // Amounts that are never paid have the range too.
        {"PurchasableWorldObjectSaveData_Area",
         R"({"isPurchased":false,"remainingPriceData":{"MoneyAmount":50,"GemAmount":0,"RewardedAmount":-1}})",
         "RewardedAmount", RemainingMoneyOfTheArea, 100},
        {"PurchasableSaveData_Storage_0",
         R"({"_isPurchased":false,"remainingCostData":[{"IsActive":true,"CurrencyData":{"CurrencyType":0,"Amount":-5}}]})",
         "Amount",
         [] {
             using CurrencySystem::CurrencyType;
             // The price of 500 is what a fresh record starts from, and the two id parts give the
             // key its ending, Storage_0.
             return PurchaseSystem::PurchasableSaveData({{true, {CurrencyType::Money, 500}}},
                                                        {"Storage", "0"})
                 .GetRemainingCostAmount(CurrencyType::Money);
         },
         500},
        {"CurrencySaveData", R"({"_currencyValues":[900,-70,0]})", "_currencyValues",
         [] { return CurrencySystem::CurrencySaveData().GetCurrency(CurrencySystem::CurrencyType::Money); },
         0},
        {"ShelfSaveData_A1", R"({"stackedProductAmount":-3})", "stackedProductAmount",
         [] { return ShopSystem::ShelfSaveData("A1").ProductAmount(); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A world for each case keeps records apart, since the first two use the same key.
        support::TestWorld world;
        world.preferences.SetString(c.key, c.stored);
        // Has to come before the checks below, as making the record is what reads the text,
        // reports the error and moves the text aside.
        EXPECT_EQ(c.load(), c.expected);
        // Exactly one error, which names both the key and the field at fault.
        EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(HasSubstr(c.key), HasSubstr(c.field))));
        // The player's text is kept aside, and the record in its place holds nothing of it.
        EXPECT_EQ(world.preferences.GetString(std::string(c.key) + "_damaged"), std::string_view(c.stored));
        EXPECT_NE(world.preferences.GetString(c.key), std::string_view(c.stored));
    }
}

TEST(SavedNumbers, APriceBelowNothingIsFreeAndReadAgainAtTheNextStart) {
    // One world lasts through both passes, so the second reads whatever the first stored. The
    // price of -5 must come out as 0 both times.
    const support::TestWorld world;
    for (int start = 0; start < 2; ++start)
        EXPECT_EQ(UnlockableSystem::PurchasableWorldObjectSaveData({-5, 0, 0}, {"Area"})
                      .RemainingCostData()
                      .MoneyAmount,
                  0);
}

}  // namespace
