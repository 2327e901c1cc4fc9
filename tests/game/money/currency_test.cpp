/*
 * Checks how money amounts are shortened for display, how the wallet bounds and saves them, and
 * how the value of a sale is split into bundles. Each test walks a table of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include "game/events/game_events.h"
#include "game/money/currency_manager.h"
#include "game/money/currency_save_data.h"
#include "game/money/formatters.h"
#include "game/money/money_generator.h"
#include "support/test_world.h"

namespace CurrencySystem {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// The counter text has a trailing space below 1000 and the marker has none. Both round to two
// decimals, so 999999 reads 1000K. The third form cuts instead of rounding and drops the decimals
// from 100 up: 12340 gives 12.3K and 999999 gives 999K.
TEST(Formatters, ShortenAmountsByThousands) {
    support::TestWorld world;
    const struct {
        int value;
        const char *counter, *marker, *oneDecimal;
    } cases[] = {
        {0, "0 ", "0", "0"},
        {100, "100 ", "100", "100"},
        {999, "999 ", "999", "999"},
        {1000, "1K", "1K", "1K"},
        {1005, "1.01K", "1.01K", "1K"},
        {1500, "1.5K", "1.5K", "1.5K"},
        {12340, "12.34K", "12.34K", "12.3K"},
        {123456, "123.46K", "123.46K", "123K"},
        {999999, "1000K", "1000K", "999K"},
        {1234567, "1.23M", "1.23M", "1.2M"},
        {kMost, "2.15B", "2.15B", "2.1B"},
    };
    for (const auto& c : cases) {
        const auto asFloat = static_cast<float>(c.value);
        EXPECT_EQ(MoneyFormatter::FormatMoney(c.value), c.counter);
        EXPECT_EQ(MoneyFormatter::FormatMoney(asFloat), c.counter);
        EXPECT_EQ(CurrencyFormatter::Format(asFloat), c.marker);
        EXPECT_EQ(CurrencyFormatter::FormatOneAfterDecimal(asFloat), c.oneDecimal);
    }

    // Only the money formatter follows the device's decimal separator; the other keeps the point.
    world.device.info.decimalSeparator = ',';
    EXPECT_EQ(MoneyFormatter::FormatMoney(-1500), "-1,5K");
    EXPECT_EQ(CurrencyFormatter::Format(1500), "1.5K");
}

// A fraction is rounded up after adding: 200 - 0.7 is 199.3 and becomes 200. Sums below zero stop
// at 0, and sums beyond the range of int stop at its maximum. An empty stored list counts as zeros
// and is saved with three values.
TEST(Wallet, StaysBetweenNothingAndTheLargestAmountAndIsSavedAtOnce) {
    const struct {
        const char* stored;
        float request;
        int expected;
    } cases[] = {
        {"[200,0,0]", 12.2f, 213},  // rounded up
        {"[200,0,0]", -0.7f, 200}, {"[200,0,0]", -500, 0}, {"[2147483600,0,0]", 100, kMost},
        {"[1,0,0]", 1e30f, kMost}, {"[]", 5, 5},
    };
    for (const auto& c : cases) {
        support::TestWorld world;
        // The stored text has to be in place before the save data is made from it.
        world.preferences.SetString("CurrencySaveData",
                                    std::string(R"({"_currencyValues":)") + c.stored + '}');
        world.Services().Make<CurrencySaveData>();
        Scene::Current().CreateNode("Wallet").Add<CurrencyManager>();

        Invoke(GameEvents::OnUpdateCurrencyRequest, CurrencyType::Money, c.request);
        // No time passes between the request and this check, so the new amount must already be
        // written when the request returns.
        EXPECT_EQ(world.preferences.GetString("CurrencySaveData"),
                  R"({"_currencyValues":[)" + std::to_string(c.expected) + ",0,0]}")
            << c.stored << ' ' << c.request;
    }
}

// Every bundle but the last is the value divided by the count and rounded; the last takes the rest
// of the whole part. For 10 in three, 3.33 gives 3 and 3, leaving 4. For 5 in two, 2.5 goes to 2
// and leaves 3, while for 7 in two, 3.5 goes to 4 and leaves 3.
TEST(SaleMoney, BundlesAddUpToTheWholePartOfTheValue) {
    const struct {
        float value;
        std::vector<int> bundles;
    } cases[] = {
        {10, {3, 3, 4}}, {5, {2, 3}},  // a half rounds to the even neighbour
        {7, {4, 3}},     {1, {0, 0, 1}}, {10.6f, {5, 5}}, {7.9f, {7}},
    };
    for (const auto& c : cases) {
        const auto count = static_cast<int>(c.bundles.size());
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(ShopSystem::Extensions::BundleValue(c.value, count, i), c.bundles[i]) << c.value;
    }
}

}  // namespace
}  // namespace CurrencySystem
