/*
 * Boots small store worlds and checks how the price of an area is paid down: the size and timing
 * of the payments, what a restart keeps of them, and what the price panel and the progress bar
 * show meanwhile. FirstArea writes the price and the wallet, boots, then logs payments through
 * event callbacks as the world runs. The payment tests walk the player onto the marker, let time
 * pass and compare that log with a worked-out list of steps.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/events/game_events.h"
#include "game/money/currency_manager.h"
#include "game/money/money_stack.h"
#include "game/unlocking/world_unlockable_interactable.h"
#include "playtest/prepared_save.h"
#include "playtest/store_content.h"
#include "playtest/store_world.h"
#include "support/temp_folder.h"

namespace playtest {
namespace {

using testing::ElementsAre;

constexpr int kFramesPerSecond = 50;
constexpr double kFrame = 1.0 / kFramesPerSecond;

/// A new game whose first area has the given price, and a note of what is paid for it, and when.
class FirstArea : public StoreWorld {
public:
    // Price file and wallet are written before Boot, so that the game starts from them. Without a
    // `money` value the wallet already saved in `dataFolder` stands, which is how a test reopens a
    // game.
    FirstArea(int price, std::optional<int> money, const std::string& dataFolder = {})
        : StoreWorld(kFramesPerSecond, 1, dataFolder) {
        AddFile("remote/purchasables.json",
                fmt::format(R"({{"PurchasableData": [{{"ID": "{}", "PriceData": {{"MoneyAmount": {}}}}}]}})",
                            TutorialAreaIds().front(), price));
        if (money) SaveMoney(*money);
        Boot();
        area = &Area(TutorialAreaIds().front());
        // Taken before the callback is added, so that the first difference is the first payment.
        // In a reopened game this is the saved remainder, not the full price.
        _remaining = area->RemainingMoney();
        area->OnPurchasableProgressUpdated.Add(area, [this] {
            // The exchange stores the new remainder and returns the old one, so the difference is
            // what was just paid: from 250 to 225 logs 25.
            payments.push_back(std::exchange(_remaining, area->RemainingMoney()) - area->RemainingMoney());
            times.push_back(Time::Now());
        });
        GameEvents::OnPlayAudio.Add(area, [this](Payload payload) {
            // Notes how many payments had been logged when the sound came, so 3 means that it went
            // with the third.
            if (payload.Get<AudioSystem::CustomAudioType>(0) == AudioSystem::CustomAudioType::GivingMoney)
                paymentsWithSound.push_back(payments.size());
        });
    }

    bool StandOnMarker() { return WalkTo(area->MarkerPosition()); }
    bool PayUntil(std::size_t count) {
        return StandOnMarker() && RunUntil([&] { return payments.size() >= count; });
    }

    Node& Panel() const {
        auto* marker = area->GetNode().GetInChildren<ShopSystem::WorldUnlockableInteractable>(true);
        return *marker->GetNode().Find("Canvas/Panel");
    }
    const std::string& PriceText() const { return Panel().Find("Price")->Require<Text>().GetText(); }
    Image& Fill() const { return Panel().Find("Fill")->Require<Image>(); }

    PurchasableWorldObject* area = nullptr;
    std::vector<int> payments;
    std::vector<double> times;
    std::vector<std::size_t> paymentsWithSound;

private:
    int _remaining = 0;
};

// `count` equal payments and a last one: Steps(9, 124, 118) has ten entries that add up to 1234.
std::vector<int> Steps(std::size_t count, int size, int last) {
    std::vector<int> steps(count, size);
    steps.push_back(last);
    return steps;
}

// The expected steps are a tenth of the smaller of price and wallet, rounded up, but not below 10
// unless less is left. A price of 105 goes in nine times 11 and then 6; a wallet of 57 goes in
// five times 10 and then 7; a price of 9 goes at once. A price of 0 unlocks with no payment,
// though not before the player stands on the marker.
TEST(Payment, GoesInTenthsOfThePriceOrOfAWalletThatFallsShort) {
    const struct {
        int price, money;
        std::vector<int> payments;
    } cases[] = {
        {1234, 5000, Steps(9, 124, 118)},
        {105, 105, Steps(9, 11, 6)},
        {9, 100, {9}},
        {1000, 500, Steps(9, 50, 50)},
        {1000, 57, Steps(5, 10, 7)},
        {1000, 0, {}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} from {}", c.price, c.money));
        FirstArea game(c.price, c.money);
        EXPECT_FALSE(game.area->IsUnlocked());
        ASSERT_TRUE(game.StandOnMarker());
        game.Run(2);
        EXPECT_EQ(game.payments, c.payments);
        EXPECT_EQ(game.Money(), std::max(c.money - c.price, 0));
        EXPECT_EQ(game.area->IsUnlocked(), c.money >= c.price);
        EXPECT_THAT(Scene::Current().FindAll<CurrencySystem::MoneyStack>(), testing::IsEmpty());
    }
}

// Ten payments of 25 come 0.08 s apart, which is four frames at 50 a second. First to last is nine
// gaps, 0.72 s; the unlock follows one gap later, at 0.8 s, and the panel is gone at 1.0 s. A
// tolerance of half a frame pins each event to its exact frame.
TEST(Payment, TakesEightTenthsOfASecondAndTheUnlockFollows) {
    FirstArea game(250, 1000);
    ASSERT_TRUE(game.PayUntil(1));
    EXPECT_EQ(Scene::Current().FindAll<CurrencySystem::MoneyStack>().size(), 1u);

    ASSERT_TRUE(game.RunUntil([&] { return game.area->IsUnlocked(); }));
    EXPECT_EQ(game.payments, Steps(9, 25, 25));
    EXPECT_THAT(game.paymentsWithSound, ElementsAre(1, 3, 5, 7, 9));
    EXPECT_NEAR(game.times.back() - game.times.front(), 0.72, kFrame / 2);
    EXPECT_NEAR(Time::Now() - game.times.front(), 0.8, kFrame / 2);

    ASSERT_TRUE(game.RunUntil([&] { return !game.Panel().IsActive(); }));
    EXPECT_NEAR(Time::Now() - game.times.front(), 1.0, kFrame / 2);
    EXPECT_TRUE(game.area->GetNode().Find("Unlocked")->IsActive());
}

// The first visit pays in hundreds, so the remainder is a multiple of 100 and its tenth is exact:
// with 700 left, the second visit pays ten times 70.
TEST(Payment, StopsWhenThePlayerLeavesAndGoesOnInStepsOfTheNewRemainder) {
    FirstArea game(1000, 5000);
    const Vec3 start = game.PlayerPosition();
    ASSERT_TRUE(game.PayUntil(2));
    EXPECT_GT(game.Panel().LocalScale().x, 1.05f);
    ASSERT_TRUE(game.WalkTo(start));
    game.Run(1);
    const int remaining = game.area->RemainingMoney();
    ASSERT_THAT(remaining, testing::AllOf(testing::Ge(200), testing::Le(800)));
    // The wallet has lost what the price has: 5000 - (1000 - remaining).
    EXPECT_EQ(game.Money(), 4000 + remaining);
    EXPECT_EQ(game.PriceText(), std::to_string(remaining));
    EXPECT_FLOAT_EQ(game.Fill().FillAmount(), static_cast<float>(1000 - remaining) / 1000);
    EXPECT_EQ(game.Panel().LocalScale().x, 1);

    // Only the log is emptied. The remainder it is measured against stays, so the next entry is
    // again a single payment.
    game.payments.clear();
    ASSERT_TRUE(game.WalkTo(game.area->MarkerPosition()));
    game.Run(1.2);
    EXPECT_EQ(game.payments, Steps(9, remaining / 10, remaining / 10));
    EXPECT_TRUE(game.area->IsUnlocked());
}

// After two payments 15 of the 35 are left, which alone would end in 10 and 5. With the new money
// the steps stay at 10 until the 100 are paid.
TEST(Payment, MoneyThatArrivesMeanwhileIsPaidInStepsOfTheSameSize) {
    FirstArea game(100, 35);
    ASSERT_TRUE(game.PayUntil(2));
    game.Get<CurrencySystem::CurrencyManager>().UpdateCurrency(CurrencySystem::CurrencyType::Money, 1000);
    game.Run(1);
    EXPECT_EQ(game.payments, Steps(9, 10, 10));
}

TEST(Payment, AStopInTheMiddleLosesNothing) {
    const support::TempFolder folder;
    // The temporary game ends with this statement, before the next one opens the same folder. Four
    // payments of 25 leave 150 in the wallet and 150 to pay.
    ASSERT_TRUE(FirstArea(250, 250, folder.Path()).PayUntil(4));
    {
        FirstArea game(250, {}, folder.Path());
        EXPECT_EQ(game.Money(), 150);
        EXPECT_EQ(game.area->RemainingMoney(), 150);
        // The new steps are tenths of 150, so ten payments of 15 bring the remainder to zero. The
        // unlock comes only later, which leaves a moment to stop in between.
        ASSERT_TRUE(game.PayUntil(10));
        ASSERT_FALSE(game.area->IsUnlocked());
    }
    // Stopped between the last step and the purchase, it is bought with an empty wallet.
    FirstArea game(250, {}, folder.Path());
    EXPECT_EQ(game.Money(), 0);
    ASSERT_TRUE(game.StandOnMarker());
    EXPECT_TRUE(game.area->IsUnlocked());
}

// Four payments of 25 leave 150 saved. Against 250 that is 100 / 250 = 0.4 paid, against 400 it is
// 250 / 400 = 0.625. A price below the remainder, or of zero, must give an empty bar, not a
// negative share or a division by zero.
TEST(PricePanel, MeasuresTheSavedRemainderAgainstTodaysPrice) {
    const support::TempFolder folder;
    ASSERT_TRUE(FirstArea(250, 1000, folder.Path()).PayUntil(4));
    for (const auto& [price, fill] : {std::pair{250, 0.4f}, {400, 0.625f}, {100, 0.f}, {0, 0.f}}) {
        const FirstArea game(price, {}, folder.Path());
        EXPECT_EQ(game.PriceText(), "150") << price;
        EXPECT_FLOAT_EQ(game.Fill().FillAmount(), fill) << price;
    }
}

TEST(PricePanel, CountsDownToZeroAndSaysFreeOnlyOfWhatNeverCostAnything) {
    {
        FirstArea game(250, 1000);
        ASSERT_TRUE(game.PayUntil(5));
        // Five payments have brought the remainder to 125, but the text still shows more, because
        // it counts down behind the real value.
        EXPECT_THAT(std::stoi(game.PriceText()), testing::AllOf(testing::Gt(125), testing::Lt(250)));
        ASSERT_TRUE(game.RunUntil([&] { return !game.Panel().IsActive(); }));
        EXPECT_EQ(game.PriceText(), "0");
    }
    const FirstArea game(0, 0);
    EXPECT_EQ(game.PriceText(), "FREE");
    EXPECT_FALSE(game.Fill().IsActive());
}

TEST(ProgressBar, ShowsTheShareOfAllAreasThatIsBought) {
    StoreWorld world(15);
    SaveTutorialDone();
    SaveMoney(10'000);
    world.Boot();
    const auto shown = [&] {
        // Share times number of areas gives back the number bought, so that it can be compared
        // with a count.
        return world.At<Image>("Interface/Hud/Progress/Fill").FillAmount() * world.Areas().size();
    };
    EXPECT_FLOAT_EQ(shown(), TutorialAreaIds().size());

    ASSERT_TRUE(world.WalkTo(world.AreasOnSale().front()->MarkerPosition()));
    world.Run(2);
    EXPECT_FLOAT_EQ(shown(), TutorialAreaIds().size() + 1);
}

TEST(ProgressBar, IsEmptyInAStoreWithNothingToBuy) {
    support::TestWorld world;
    world.Services().Make<UnlockableSystem::PurchasableController>();
    world.Load(R"([{"name": "Bar", "components": {"UiRect": {}, "Image": {},
                                                  "ProgressUiController": {"fillImage": "."}}}])");
    world.Step();
    // A share of no areas would be 0 / 0, and a NaN would fail here, since it equals nothing.
    EXPECT_EQ(world.At<Image>("Bar").FillAmount(), 0);
}

}  // namespace
}  // namespace playtest
