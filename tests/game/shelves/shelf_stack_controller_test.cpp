/*
 * Checks how a shelf restores and saves its stock, how it hands plants over in a timed run, and
 * how the bin empties itself when a run ends. A run lasts from StartTransfer until the receiver is
 * full or StopTransfer is called, and its end reaches the receiver as a completion event. An empty
 * shelf does not end a run, which waits for new stock.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../stacks/stock_room.h"

namespace {

using namespace ShopSystem;
using enum StackType;

// Ends in the id of the stock room's shelf, so the two must change together.
constexpr auto kStockKey = "ShelfSaveData_one";

TEST(ShelfStock, IsRestoredWithinTheShelfsCapacity) {
    // 7 fits and comes back as it is, while two billion is cut to the shelf's capacity of 9.
    const std::pair<int, int> cases[] = {{7, 7}, {2'000'000'000, 9}};
    for (const auto& [stored, restored] : cases) {
        support::StockRoom room;
        // Stored before Open, because the shelf reads its stock while the scene loads. Doubled
        // braces in the format give single ones, as in {"stackedProductAmount":7}.
        room.preferences.SetString(kStockKey, fmt::format(R"({{"stackedProductAmount":{}}})", stored));
        room.Open();
        EXPECT_EQ(room.Area("Shelf").GetItemCount(), restored);
    }
}

TEST(ShelfStock, IsSavedWhenARunIntoTheShelfEnds) {
    support::StockRoom room;
    room.Open();
    room.Shelf().CreateStackable(4, false);
    // Creating plants does not save. The record stays at 0 until the completion event writes the
    // 4.
    EXPECT_EQ(room.preferences.GetString(kStockKey), R"({"stackedProductAmount":0})");
    room.Shelf().OnStackCollectionTransferCompletedEvent();
    EXPECT_EQ(room.preferences.GetString(kStockKey), R"({"stackedProductAmount":4})");
}

struct ShelfRun : testing::Test {
    ShelfRun() {
        room.Open();
        room.Hands().OnStackCollectionTransferCompletedEvent.Add(this, [this] { ++endings; });
    }

    support::StockRoom room;
    int endings = 0;
};

TEST_F(ShelfRun, GivesOnePlantPerIntervalWaitsForStockAndEndsWhenTheHandsAreFull) {
    room.Shelf().CreateStackable(2, false);
    room.Shelf().StartTransfer(room.Hands());
    // A second start for the same hands must change nothing. Two runs side by side would give two
    // plants in the first 0.1 s, not one.
    room.Shelf().StartTransfer(room.Hands());
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) {
        room.Run(0.1);
        held.push_back(room.Area("Hands").GetItemCount());
    }
    EXPECT_THAT(held, testing::ElementsAre(1, 2, 2, 2));
    EXPECT_EQ(endings, 0);

    // Two plants arrive, but the hands hold 3 and already have 2, so one moves and the run ends
    // once.
    room.Shelf().CreateStackable(2, false);
    room.Run(1);
    EXPECT_EQ(room.Area("Hands").GetItemCount(), 3);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(room.Shelf().IsGiving());
}

TEST_F(ShelfRun, NeverOverfillsHandsThatFilledUpWhileItWaited) {
    room.Shelf().StartTransfer(room.Hands());
    room.Run(0.5);
    // Fills the hands while the run waits at an empty shelf. The plant that comes next has to stay
    // there, and the run has to end.
    for (int i = 0; i < 3; ++i) room.Put(Flower, room.Area("Hands"));
    room.Shelf().CreateStackable(1, false);
    room.Run(0.5);
    EXPECT_EQ(room.Area("Hands").GetItemCount(), 3);
    EXPECT_EQ(endings, 1);
}

TEST_F(ShelfRun, GivesNothingOnceStopped) {
    room.Shelf().CreateStackable(5, false);
    room.Shelf().StartTransfer(room.Hands());
    // Falls between the first plant, given by 0.1 s, and the second, due by 0.2 s. Stopping also
    // counts as an ending.
    room.Run(0.15);
    room.Shelf().StopTransfer(room.Hands());
    room.Run(1);
    EXPECT_EQ(room.Area("Hands").GetItemCount(), 1);
    EXPECT_EQ(endings, 1);
}

TEST(TrashSink, PoolsPlantsAndBagsWhenTheRunEnds) {
    support::StockRoom room;
    room.Open();
    auto& sink = room.At<ShelfStackController>("Bin");
    int deliveries = 0;
    sink.GarbageDelivered.Add(&room, [&] { ++deliveries; });

    // One plant in every ten sparkles.
    std::vector<Product*> plants;
    for (int i = 0; i < 10; ++i) plants.push_back(&room.Put(Flower, sink.StackArea()));
    // Makes sure that a sparkling plant is present, or the last check of the test would prove
    // nothing.
    ASSERT_TRUE(std::ranges::any_of(plants, &Product::HasIdleParticle));
    Garbage& bag = room.At<GarbageFactory>("Garbage").GetProduct(0);
    bag.OnRelease(kZero, nullptr);
    sink.StackArea().AddItem(bag, false);
    room.Run(0.1);

    // Called by hand in place of a real run into the bin.
    sink.OnStackCollectionTransferCompletedEvent();
    EXPECT_EQ(deliveries, 1);
    EXPECT_FALSE(sink.HasStackable());
    EXPECT_TRUE(bag.IsInPool());
    EXPECT_TRUE(std::ranges::all_of(plants, &Product::IsInPool));
    EXPECT_FALSE(std::ranges::any_of(plants, &Product::HasIdleParticle));
}

}  // namespace
