/*
 * Checks where a stack area places its items, which item it gives away and how long moves take,
 * then what a product keeps or sheds on its way between holders and the pool. The stock room
 * supplies a shelf, hands and a bin. Moves take game time, so the tests run the room for a while
 * before they look at positions.
 */
#include "game/stacks/stack_area.h"

#include "stock_room.h"
#include "support/near.h"

namespace {

using namespace ShopSystem;
using enum StackType;

TEST(StackArea, LaysSlotsOutInCentredRowsAndRisingLayers) {
    support::StockRoom room;
    // Added before Open, because the scene refers to this data by name.
    room.AddFile("data/Grid.json", R"({"StackAreaDataSO": {
        "StackType": "WideLeaf", "HorizontalLineCount": 3, "DepthLineCount": 2,
        "ExtraOffsetForEachLine": [0, 0, 1], "EachStackableOffsets": [[0, 0, 0], [0, 7, 0]]}})");
    room.Open(R"({"name": "Grid", "components": {"GeneralStackArea": {"_stackAreaData": "Grid"}}},)");

    const Vec3 spacing{0.5f, 0.4f, 0.6f};
    // Three columns and two rows make a layer of six. Slot 0 is at x = (0 - 1) * 0.5 and z = (0 -
    // 0.5) * 0.6. Slot 1 adds its own offset of 7 in y, and slots past the end of that offset list
    // add none. Slot 6 opens the second layer: y = 0.4 and z = -0.3 + 1 = 0.7.
    const std::pair<int, Vec3> slots[] = {{0, {-0.5f, 0, -0.3f}},
                                          {1, {0, 7, -0.3f}},
                                          {2, {0.5f, 0, -0.3f}},
                                          {3, {-0.5f, 0, 0.3f}},
                                          {6, {-0.5f, 0.4f, 0.7f}}};
    for (const auto& [index, point] : slots)
        EXPECT_THAT(room.Area("Grid").GetNextStackPoint(index, spacing, spacing), Near(point)) << index;
}

TEST(StackArea, GivesTheNewestItemOfTheKindAskedFor) {
    support::StockRoom room;
    room.Open();
    StackArea& hands = room.Area("Hands");
    Product& older = room.Put(Cactus, hands);
    Product& newer = room.Put(Cactus, hands);
    Product& flower = room.Put(Flower, hands);

    int completions = 0;
    // The newest cactus goes although a flower was added after it. The hands hold no succulent, so
    // the second request moves nothing and its callback must stay silent, which leaves one
    // completion.
    hands.TransferItem(Cactus, room.Area("Shelf"), false, [&] { ++completions; });
    hands.TransferItem(Succulent, room.Area("Shelf"), false, [&] { ++completions; });
    room.Run(0.3);

    EXPECT_EQ(completions, 1);
    EXPECT_THAT(hands.Stackables(), testing::ElementsAre(&older, &flower));
    EXPECT_EQ(newer.BoundStackArea(), &room.Area("Shelf"));
    EXPECT_THAT(newer.GetNode().Position(), Near(Vec3(5 - 0.63f, 0, -0.63f)));
    EXPECT_THAT(flower.GetNode().Position(), Near(Vec3(0, 1.1f, 0)));
}

TEST(StackArea, MovesAndReleasesSeveralItemsOneAfterAnother) {
    support::StockRoom room;
    room.Open();
    Product& first = room.Put(Cactus, room.Area("Shelf"));
    room.Put(Cactus, room.Area("Shelf"));
    bool isDone = false;

    // Asks for 3 when the shelf has 2. The request is refused whole, and the two stay where they
    // are.
    room.Area("Shelf").TransferItems(Cactus, 3, room.Area("Hands"), false);
    EXPECT_EQ(room.Area("Hands").GetItemCount(), 0);

    double start = Time::Now();
    room.Area("Shelf").TransferAllItems(room.Area("Hands"), false, [&] { isDone = true; });
    // Reads the flag and clears it in one step, so it can serve again for the release below.
    ASSERT_TRUE(room.RunUntil([&] { return std::exchange(isDone, false); }));
    EXPECT_NEAR(Time::Now() - start, 0.45, 0.01);
    EXPECT_EQ(room.Area("Hands").GetItemCount(), 2);

    start = Time::Now();
    room.Area("Hands").ReleaseAllItems(room.NodeAt("Bin"), kZero, false, [&] { isDone = true; });
    ASSERT_TRUE(room.RunUntil([&] { return isDone; }));
    EXPECT_NEAR(Time::Now() - start, 0.35, 0.01);

    // The way back to the pool is in real time.
    EXPECT_FALSE(first.IsInPool());
    // Stops game time. The plant must reach the pool all the same.
    Time::SetScale(0);
    room.Run(0.25);
    EXPECT_TRUE(first.IsInPool());
}

TEST(Product, KeepsItsSizeThroughASquashedHolder) {
    support::StockRoom room;
    room.Open();
    Product& plant = room.Put(Cactus, room.Area("Shelf"));
    room.Shelf().TriggerModelShake();
    room.Run(0.04);
    // The shelf has to be out of shape at this moment, or the rest would pass without testing
    // anything. The plant then leaves a squashed parent and must not carry that scale over to the
    // hands.
    ASSERT_NE(plant.GetNode().WorldScale(), kOne);

    room.Area("Shelf").TransferItem(Any, room.Area("Hands"), false);
    room.Run(0.3);
    EXPECT_THAT(plant.GetNode().WorldScale(), Near(kOne));
    EXPECT_THAT(plant.GetNode().Position(), Near(kZero));
}

TEST(Product, TakesNothingOfItsLastUseOutOfThePool) {
    // In mid-flight, and lying on the floor waiting for its return.
    for (const double pooledAfter : {0.1, 0.35}) {
        support::StockRoom room;
        room.Open();
        Product& plant = room.Put(Cactus, room.Area("Hands"));
        room.Area("Hands").ReleaseItem(Any, room.NodeAt("Bin"), kUp, false);
        room.Run(pooledAfter);

        plant.ReturnToPool();
        // The pool has to give back the very same plant, as a different one would have no earlier
        // use to shed.
        ASSERT_EQ(&room.Plants().GetProduct(PoolIndexOf(Cactus)), &plant);
        plant.OnRelease(kForward, nullptr);
        // Long enough for a leftover flight to move the plant or a leftover return to switch it
        // off.
        room.Run(1);
        EXPECT_TRUE(plant.GetNode().IsActive()) << pooledAfter;
        EXPECT_THAT(plant.GetNode().Position(), Near(kForward));
        EXPECT_THAT(plant.GetNode().Up(), Near(kUp));
    }
}

TEST(ProductFactory, HasAnUpgradedPlantForEachKindAndVariant) {
    support::StockRoom room;
    room.Open();
    for (const StackType kind : {WideLeaf, Succulent, Cactus, Flower}) {
        for (const int variant : {0, 1}) {
            const Product& upgraded = room.Plants().GetUpgradedProduct(PoolIndexOf(kind), variant);
            // The plain kinds take the first four pool indices, followed by two variants per kind.
            // A kind at index 2 with variant 1 is found at 4 + 2 * 2 + 1 = 9.
            EXPECT_EQ(upgraded.GetPoolIndex(), 4 + 2 * PoolIndexOf(kind) + variant);
            EXPECT_EQ(upgraded.StackData().StackType, kind);
        }
    }
}

}  // namespace
