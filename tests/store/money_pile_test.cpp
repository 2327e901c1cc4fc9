/*
 * Drops bundles of money on a checkout's pile and follows them to the player's wallet. Through two
 * game events the fixture notes the time of each hand-over, and the time and balance of each
 * credit. Both are needed because a bundle leaves the pile some time before its value is credited.
 * The tests run at 60 and at 15 frames per second.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "game/collectables/collectables_manager.h"
#include "game/events/game_events.h"
#include "game/money/money_stack.h"
#include "game/money/money_stack_area.h"
#include "playtest/prepared_save.h"
#include "playtest/store_world.h"

namespace playtest {
namespace {

using namespace CurrencySystem;

/// The first checkout's pile. The shelves are empty, so nothing but the test puts money there.
class MoneyPile : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        SaveTutorialDone();
        SaveMoney(0);
        world.Boot();
        pile = &world.At<MoneyStackArea>("Checkouts/Checkout1/Unlocked/Checkout/MoneyPile");
        GameEvents::OnCollectableCollected.Add(pile, [this](Payload) { handOvers.push_back(Time::Now()); });
        GameEvents::OnCurrencyUpdated.Add(pile, [this](Payload) {
            wallets.push_back(world.Money());
            arrivals.push_back(Time::Now());
        });
    }

    void Drop(int count, int value) {
        for (int i = 0; i < count; ++i) {
            auto& bundle = dynamic_cast<MoneyStack&>(
                world.Get<CollectableSystem::CollectablesManager>().SpawnCollectable(
                    CollectableSystem::CollectableType::Money, Place(), nullptr));
            bundle.InitializeValue(value);
            pile->AddItem(bundle, false);
        }
    }
    Vec3 Place() const { return pile->GetNode().Position(); }

    // These records are declared before the world, so they are still alive while it is torn down
    // with handlers that write to them.
    std::vector<double> handOvers;
    std::vector<double> arrivals;
    std::vector<int> wallets;
    StoreWorld world{GetParam()};
    MoneyStackArea* pile = nullptr;
};

TEST_P(MoneyPile, LeavesAllAtOnceAndEachBundleIsCreditedWhenItCatchesUpWithThePlayer) {
    const Vec3 start = world.PlayerPosition();
    Drop(5, 12);
    world.Run(2);
    EXPECT_EQ(pile->GetCurrentSumMoneyValue(), 60);

    // RunUntil stops in the frame of the first hand-over, so the time now can stand for the moment
    // when all five left.
    ASSERT_TRUE(world.RunUntil([&] { return world.SteerTowards(Place()) || !handOvers.empty(); }));
    EXPECT_THAT(handOvers, testing::AllOf(testing::SizeIs(5), testing::Each(Time::Now())));
    EXPECT_EQ(world.Money(), 0);

    ASSERT_TRUE(world.WalkTo(start));
    Drop(1, 1000);
    world.Run(3);
    // Five bundles of 12 arrive one by one; the 1000 dropped after the player left stays out of
    // the wallet.
    ASSERT_THAT(wallets, testing::ElementsAre(12, 24, 36, 48, 60));
    EXPECT_GT(arrivals.front() - handOvers.front(), 0.25) << "the leap comes first";
    EXPECT_LT(arrivals.back() - handOvers.front(), 1.5);
    EXPECT_EQ(Scene::Current().FindAll<MoneyStack>().size(), 1u)
        << "the one that came after the player had left";
}

TEST_P(MoneyPile, HandsOverOnceASecondWhileThePlayerStays) {
    ASSERT_TRUE(world.WalkTo(Place()));
    for (int i = 0; i < 30; ++i) {
        Drop(1, 7);
        world.Run(0.16);
    }
    world.Run(2.5);
    EXPECT_EQ(world.Money(), 30 * 7);

    // Bundles handed over together share one time stamp, so removing equal neighbours leaves one
    // entry per batch.
    handOvers.erase(std::unique(handOvers.begin(), handOvers.end()), handOvers.end());
    ASSERT_GE(handOvers.size(), 4u);
    for (std::size_t i = 1; i < handOvers.size(); ++i) {
        EXPECT_GT(handOvers[i] - handOvers[i - 1], 1);
        // A batch may be late by up to a frame and a half: the limit is 1.1 seconds at 15 frames
        // per second and 1.025 at 60.
        EXPECT_LT(handOvers[i] - handOvers[i - 1], 1 + 1.5 / GetParam());
    }
}

TEST_P(MoneyPile, AHugeOneIsCreditedInFullWhileThePlayerRunsOff) {
    const Vec3 start = world.PlayerPosition();
    Drop(1000, 3);
    world.Run(1);
    ASSERT_TRUE(world.WalkTo(Place()) && world.WalkTo(start));
    EXPECT_TRUE(world.RunUntil([&] { return world.Money() == 3000; }, 3));
}

TEST_P(MoneyPile, StopsGrowingBelowHeadHeightAndItsHiddenBundlesShowInFlightAndWhenUsedAgain) {
    const auto isShown = [](const MoneyStack* bundle) {
        return bundle->Transform().Require<MeshRenderer>().IsActive();
    };
    const auto countShown = [&] {
        return std::ranges::count_if(pile->Stackables(), [&](const ShopSystem::IStackable* bundle) {
            // The height is checked for hidden bundles too, since the predicate runs on the whole
            // pile.
            EXPECT_LT(bundle->Transform().Position().y, 1.5f);
            return isShown(dynamic_cast<const MoneyStack*>(bundle));
        });
    };
    Drop(1000, 1);
    world.Run(1);
    const auto shown = countShown();
    EXPECT_LT(shown, 200);

    pile->ResetAllItems();
    Drop(1000, 1);
    world.Run(1);
    // Equal counts show that bundles hidden in the first pile do not stay hidden when they are
    // used again.
    EXPECT_EQ(countShown(), shown);

    ASSERT_TRUE(world.RunUntil([&] { return world.SteerTowards(Place()) || !handOvers.empty(); }));
    const std::vector<MoneyStack*> flying = Scene::Current().FindAll<MoneyStack>();
    EXPECT_EQ(flying.size(), 1000u);
    EXPECT_EQ(std::ranges::count_if(flying, isShown), 1000);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, MoneyPile, testing::Values(60, 15));

}  // namespace
}  // namespace playtest
