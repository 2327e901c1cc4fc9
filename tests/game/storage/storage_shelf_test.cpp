/*
 * Checks the timing and order in which the storage counter fills itself and hands its stock to the
 * player and to employees. Employees come from their factory and are reported to the counter by a
 * direct call, so the order of the Arrive calls is the order of the queue. The fixture unlocks the
 * counter before each test body runs.
 */
#include <gmock/gmock.h>

#include "../player/shop_floor.h"
#include "game/staff/employee_npc.h"
#include "game/staff/employee_stack_controller.h"

namespace {

using namespace ShopSystem;
using namespace Units::EmployeeNpcs;
using support::ShopFloor;

struct StorageCounter : testing::Test {
    StorageCounter() { floor.Counter().Unlock(); }

    /// The hands of a new employee, who has just stepped up to the counter.
    EmployeeStackController& Arrive(int capacity) {
        EmployeeNpc& employee = floor.At<EmployeeFactory>("Employees").GetProduct(0);
        employee.GetNode().SetActive(true);
        employee.StackArea().SetCapacity(capacity);
        auto& hands = *employee.GetNode().GetInChildren<EmployeeStackController>();
        hands.OnEmployeeTriggerEnter(floor.Counter());
        return hands;
    }

    static int Held(const IStackHolder& holder) { return holder.StackArea().GetItemCount(); }
    double SecondsUntilStock(int count) {
        // Time counts from this call, so successive calls measure the gap between two stock levels
        // and not the time since the unlocking.
        const double start = Time::Now();
        EXPECT_TRUE(floor.RunUntil([&] { return Held(floor.Counter()) == count; }));
        return Time::Now() - start;
    }

    ShopFloor floor;
};

TEST_F(StorageCounter, FillsUpAndPausesAfterAHandOver) {
    EXPECT_NEAR(SecondsUntilStock(1), 0.6, 0.04);
    // Nine more items in 1.1 s make about 0.12 s for each.
    EXPECT_NEAR(SecondsUntilStock(10), 1.1, 0.15);
    floor.Run(1);

    Arrive(2);
    EXPECT_NEAR(SecondsUntilStock(8), 0.2, 0.01);
    // Two items went out at 0.1 s each. The next one comes in only after a pause of 1 s, with a
    // step of 0.1 s on either side.
    EXPECT_NEAR(SecondsUntilStock(9), 0.1 + 1 + 0.1, 0.08);
}

TEST_F(StorageCounter, ServesThePlayerFirstAndEmployeesInTurn) {
    floor.Run(3);
    const auto& first = Arrive(3);
    const auto& second = Arrive(3);
    floor.Run(0.1);
    // At 0.1 s an item, 0.45 s gives the player four, while the first employee stays at the one it
    // got before.
    floor.StandAt(ShopFloor::kAtCounter, 0.45);
    EXPECT_EQ(floor.Carried().GetItemCount(), 4);
    EXPECT_EQ(Held(first), 1);

    ASSERT_TRUE(floor.RunUntil([&] { return Held(first) == 3; }));
    EXPECT_EQ(Held(second), 0);
    EXPECT_TRUE(floor.RunUntil([&] { return Held(second) == 3; }));
}

TEST_F(StorageCounter, ForgetsAnEmployeeWhoLeftTheQueue) {
    const auto& served = Arrive(3);
    auto& gone = Arrive(3);
    const auto& last = Arrive(3);
    gone.OnEmployeeTriggerExit(floor.Counter());
    floor.Run(10);
    EXPECT_THAT((std::array{Held(served), Held(gone), Held(last)}), testing::ElementsAre(3, 0, 3));
}

TEST_F(StorageCounter, GoesOnFillingWhenThePlayerPassesWaitingEmployees) {
    const auto& waiting = Arrive(3);
    const auto& queued = Arrive(3);
    floor.Run(0.2);
    // The visit is shorter than the 0.1 s that one item takes.
    floor.StandAt(ShopFloor::kAtCounter, 0.05);
    floor.StandAt(kZero, 10);
    EXPECT_EQ(Held(waiting), 3);
    EXPECT_EQ(Held(queued), 3);
}

}  // namespace
