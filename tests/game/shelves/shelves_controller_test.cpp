/*
 * Checks which shelf the controller picks for employees and customers, and which spot a shelf then
 * offers. Build makes shelves from a template written on the spot and loads them into the scene of
 * a ShopFloor, where the controller under test lives. Bystander occupies spots, since both choices
 * depend on which of them are taken.
 */
#include "game/shelves/shelves_controller.h"

#include <gtest/gtest.h>

#include "../player/shop_floor.h"
#include "game/shelves/shelf.h"

namespace {

using namespace ShopSystem;
using enum StackType;

// Fills a spot the moment it is assigned, without any walking.
struct Bystander final : Navigation::ITargetFollower {
    void SetTargetPoint(Navigation::TargetPoint& spot, Node&) override { spot.TriggerFill(*this); }
};

struct ShelfChoice : testing::Test {
    /// A shelf for 5, with one customer spot and three employee spots, each as far along x as it is late in
    /// the list.
    Shelf& Build(std::string kind, int stock, int visibility = 1) {
        // The kind names both the template and its stack data. Building the same kind again writes
        // the same file once more.
        floor.AddFile("templates/" + kind + ".json", R"({"components": {
            "GeneralStackArea": {"_stackAreaData": "SO/Stack/Areas/)" +
                                                         kind + R"( Shelf"},
            "Shelf": {"_stackArea": ".", "meshTransform": ".", "_customerTargetPoints": [{}],
                      "_workerTargetPoints": [{"SnapPoint": [0, 0, 0]}, {"SnapPoint": [1, 0, 0]},
                                              {"SnapPoint": [2, 0, 0]}]}}})");
        Shelf& shelf = Scene::Current().Instantiate(LoadAsset<Template>(kind)).Require<Shelf>();
        shelf.VisibilityScore = visibility;
        shelf.StackArea().SetCapacity(5);
        floor.Plants().Stock(shelf.StackArea(), stock, shelf.GetNode());
        shelf.InitOnLoad(true);
        return shelf;
    }

    support::ShopFloor floor;
    ShelvesController& shelves = floor.At<ShelvesController>("Services");
};

TEST_F(ShelfChoice, AnEmployeeGetsTheEmptiestShelfThatNobodyHasPicked) {
    // Full at 5 of 5, so it is never offered, not even when the other shelves have all been
    // picked.
    Build("Cactus", 5);
    Shelf& fuller = Build("Cactus", 4);
    Shelf& first = Build("Flower", 2);
    Shelf& second = Build("Flower", 2);
    EXPECT_EQ(shelves.GetEmptyShelf(Cactus), &fuller);
    // The two flower shelves tie at 2 plants and the one built earlier goes first. Picking a shelf
    // takes it out of the next choice.
    for (Shelf* expected : {&first, &second, &fuller}) {
        ASSERT_EQ(shelves.GetEmptyShelf(), expected);
        expected->PickedByEmployee = true;
    }
    EXPECT_EQ(shelves.GetEmptyShelf(), nullptr);
}

TEST_F(ShelfChoice, AnEmployeeGetsTheFreeSpotsInTurnFromTheSecond) {
    // The spot expected from one request, and whether the employee then occupies it.
    struct Call {
        int spot;
        bool isTaken = false;
    };
    // Turns go 1, 2, 0 and round again, skipping held spots. In the second case spot 1 is taken,
    // so the round after 2 and 0 goes on with 2. In the third only 0 is left and comes each time.
    const std::vector<Call> cases[] = {
        {{1}, {2}, {0}, {1}},
        {{1, true}, {2}, {0}, {2}, {0}},
        {{1, true}, {2, true}, {0}, {0}},
        // With all held, in turn.
        {{1, true}, {2, true}, {0, true}, {1}, {2}},
    };
    for (const auto& calls : cases) {
        SCOPED_TRACE(testing::Message() << "a case of " << calls.size() << " calls");
        // A new shelf for each case, because the turn is kept from one request to the next.
        Shelf& shelf = Build("Cactus", 0);
        Bystander employee;
        for (const Call& call : calls) {
            Navigation::TargetPoint& spot = shelf.GetNextWorkerQueuePoint();
            EXPECT_EQ(spot.SnapPoint.x, call.spot);
            if (call.isTaken) employee.SetTargetPoint(spot, shelf.GetNode());
        }
    }
}

TEST_F(ShelfChoice, CustomersFollowVisibilityAndAvoidBusyShelves) {
    EXPECT_EQ(shelves.GetShelfByVisibility(), nullptr);
    Shelf& plain = Build("Cactus", 0, 1);
    Shelf& showy = Build("Flower", 0, 3);
    // Build has already loaded this shelf. Initializing it again must not list it twice.
    showy.InitializeShelf(false);
    EXPECT_EQ(shelves.UnlockedShelves().size(), 2u);

    int showyDraws = 0;
    for (int i = 0; i < 2000; ++i) showyDraws += shelves.GetShelfByVisibility() == &showy;
    // Visibility 3 against 1 gives three draws in four, so 1500 of 2000. The standard deviation is
    // about 19, which makes 75 nearly four of them and a chance failure rare.
    EXPECT_NEAR(showyDraws, 1500, 75);

    Bystander customer;
    customer.SetTargetPoint(*plain.GetNextCustomerQueuePoint(), plain.GetNode());
    // The other shelf's only customer spot is now taken. Were it still drawn one time in four, 20
    // draws in a row would miss it in only about 0.3% of runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(shelves.GetShelfByVisibility(), &showy);
    EXPECT_EQ(shelves.GetShelfByType(Cactus), nullptr);
    EXPECT_EQ(shelves.GetShelfByType(Flower), &showy);

    customer.SetTargetPoint(*showy.GetNextCustomerQueuePoint(), showy.GetNode());
    // With both shelves busy, the choice by visibility still gives one, unlike the choice by type
    // above, which gives null.
    EXPECT_NE(shelves.GetShelfByVisibility(), nullptr);
}

}  // namespace
