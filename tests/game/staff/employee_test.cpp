/*
 * Runs hired employees in a small shop with a counter and two shelves, and checks what they carry,
 * where they put it and how they share the floor. Tests hire through the crew controller, let
 * simulated time pass with Run or TimeUntil, and then read stock, hands and shelf claims. Several
 * of them repeat at different frame rates, since the results must not hang on the length of a
 * frame.
 */
#include "../walking/small_shop.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/checkout/checkout_register.h"
#include "game/customers/customer_controller.h"
#include "game/office/employee_upgrades_controller.h"
#include "game/products/product.h"
#include "game/staff/employee_controller.h"
#include "game/staff/employee_npc.h"
#include "game/staff/employee_state_manager.h"
#include "game/walking/figure_reach.h"

namespace {

using namespace Units::EmployeeNpcs;
using ShopSystem::Shelf;

// The SmallShop base loads the scene first, then the two controller references below are looked up
// in it, and only then does the constructor body buy the fixtures.
struct StaffedShop : support::SmallShop {
    explicit StaffedShop(int fps = 60) : SmallShop(fps) {
        for (const auto* fixture : {"Counter", "Shelf", "Shelf2"}) Buy(fixture);
    }

    EmployeeNpc& Hire() {
        crew.AddEmployee();
        return *crew.GetRandomEmployee();
    }
    void Upgrade(EmployeeUpgradeType type) { upgrades.UpgradeEmployees(type, false); }

    EmployeeController& crew = Controller<EmployeeController>();
    EmployeeUpgradesController& upgrades = Controller<EmployeeUpgradesController>();
};

TEST(Hiring, TakesOnOneASecondUpToTheTarget) {
    StaffedShop shop;
    EXPECT_EQ(shop.crew.GetRandomEmployee(), nullptr);
    // All three upgrades fall in the same frame, yet only one employee is there at once. The other
    // two follow a second apart, so the crew is complete after 2 s.
    for (int i = 0; i < 3; ++i) shop.Upgrade(EmployeeUpgradeType::Amount);
    EXPECT_EQ(shop.crew.EmployeeNpcList.size(), 1u);
    EXPECT_NEAR(shop.TimeUntil([&] { return shop.crew.EmployeeNpcList.size() == 3; }), 2, 0.04);

    const auto& crew = shop.crew.EmployeeNpcList;
    EXPECT_EQ(crew[2]->WorkerId, 2);
    // Shelves are given out in the order of hiring. There are two of them, so the third employee
    // has no target.
    EXPECT_EQ(crew[0]->StateManager().TargetShelf, &shop.At<Shelf>("Shelf"));
    EXPECT_EQ(crew[1]->StateManager().TargetShelf, &shop.At<Shelf>("Shelf2"));
    EXPECT_EQ(crew[2]->StateManager().TargetShelf, nullptr);

    // Once the earlier hires are done, a further upgrade adds its employee at once, with no second
    // to wait.
    shop.Run(3);
    shop.Upgrade(EmployeeUpgradeType::Amount);
    EXPECT_EQ(crew.size(), 4u);
}

TEST(Employee, CarriesWhatIsLeftOnAndWaitsWithItWhileEveryShelfIsFull) {
    for (const int fps : support::kFrameRates) {
        SCOPED_TRACE(fps);
        StaffedShop shop(fps);
        // A shelf is full at 8, so each has room for just one more. Of the 5 plants carried, one
        // goes to each shelf and 3 stay in hand.
        shop.Stock("Shelf", 7);
        shop.Stock("Shelf2", 7);
        EmployeeNpc& employee = shop.Hire();
        employee.StackArea().SetCapacity(5);

        shop.TimeUntil([&] { return shop.StockOf("Shelf") == 8 && shop.StockOf("Shelf2") == 8; });
        // The extra seconds show that the remainder is neither dropped nor added to, and that a
        // waiting employee keeps no claim on a shelf.
        shop.Run(5);
        EXPECT_EQ(employee.StackArea().GetItemCount(), 3);
        EXPECT_FALSE(shop.At<Shelf>("Shelf").PickedByEmployee || shop.At<Shelf>("Shelf2").PickedByEmployee);

        // The emptied shelf needs 8 plants. The 3 in hand are not enough, so with a capacity of 5
        // the employee must also go back for more.
        shop.At<Shelf>("Shelf").StackArea().ResetAllItems();
        shop.TimeUntil([&] { return shop.StockOf("Shelf") == 8; });
    }
}

TEST(Employee, TakesUpUpgradesInTheMiddleOfARound) {
    StaffedShop shop;
    const HrUpgradeSo& tables = shop.upgrades.UpgradesData();
    EmployeeNpc& employee = shop.Hire();
    // In the very frame in which its hands have become full.
    shop.TimeUntil([&] { return employee.StackArea().IsFull(); });
    shop.Upgrade(EmployeeUpgradeType::Capacity);
    shop.Upgrade(EmployeeUpgradeType::Speed);

    float topSpeed = 0;
    shop.TimeUntil([&] {
        // The peak is kept because the speed varies along the way, and a single reading might
        // catch the employee starting or stopping.
        topSpeed = std::max(topSpeed, glm::length(employee.StateManager().Agent->Velocity()));
        return !employee.StackArea().CheckHasAnyItem();
    });
    // The shelf began empty, so its stock is the size of this one load. It has to match the
    // upgraded capacity, although the hands were already full at the old one when the upgrade
    // came.
    EXPECT_EQ(shop.StockOf("Shelf"), tables.GetEmployeeCapacityData(1).Reward);
    EXPECT_NEAR(topSpeed, tables.GetEmployeeSpeedData(1).Reward, 0.05);
}

TEST(Employee, DismissedGivesUpItsShelfAndItsPlants) {
    StaffedShop shop;
    EmployeeNpc& employee = shop.Hire();
    shop.TimeUntil([&] { return employee.StackArea().CheckHasAnyItem(); });
    // The plant is picked out before the dismissal, because the list it comes from is empty
    // afterwards.
    const auto& carried = dynamic_cast<ShopSystem::Product&>(*employee.GetStackables().front());

    employee.DismissEmployee();
    shop.TimeUntil([&] { return carried.IsInPool(); }, 2);
    EXPECT_TRUE(employee.GetStackables().empty());
    EXPECT_FALSE(shop.At<Shelf>("Shelf").PickedByEmployee);
}

TEST(Employee, TwoWhoWorkTheSameCounterAndShelvesNeverStandInEachOther) {
    StaffedShop shop;
    std::vector<EmployeeNpc*> crew;
    for (int i = 0; i < 2; ++i) {
        crew.push_back(&shop.Hire());
        crew.back()->StackArea().SetCapacity(2);
    }
    // Two employees may pass close by while walking, so only frames in which both stand still are
    // compared.
    const auto still = [](const EmployeeNpc* employee) {
        return glm::length(employee->StateManager().Agent->Velocity()) < 0.01f;
    };
    // As they are drawn.
    const auto reach = [](const EmployeeNpc* employee) { return Units::FigureReach(employee->GetNode()); };
    const float apart = reach(crew[0]) + reach(crew[1]);
    // Starting at the allowed distance means the final check would also pass if the two never
    // stood still together. The counter of such frames rules that out.
    float nearest = apart;
    int standingTogether = 0;
    for (double end = Time::Now() + 60; Time::Now() < end;) {
        shop.Step();
        if (!still(crew[0]) || !still(crew[1])) continue;
        ++standingTogether;
        nearest = std::min(nearest, glm::distance(OnGround(crew[0]->GetNode().Position()),
                                                  OnGround(crew[1]->GetNode().Position())));
    }
    EXPECT_GT(standingTogether, 0);
    EXPECT_GE(nearest, apart - 0.1f);
}

TEST(Employee, ACrewKeepsACrowdedShopSelling) {
    for (const int fps : support::kFrameRates) {
        SCOPED_TRACE(fps);
        StaffedShop shop(fps);
        shop.Buy("Checkout");
        shop.Buy("Checkout/Cashier");
        for (int i = 0; i < 3; ++i) shop.Hire().StackArea().SetCapacity(5);
        auto& door = shop.Controller<Units::CustomerNpcs::CustomerController>();
        door.StartCustomers();
        door.IncreaseCustomerLimit(14, false);

        int sold = 0;
        shop.At<ShopSystem::CheckoutRegister>("Checkout/Register")
            .OnItemSold.Add(&door, [&](ShopSystem::Product&) { ++sold; });
        // Each turn waits at most 40 s for one more sale, counted from the copy taken in the
        // capture. A wait that runs out records a failure, which ends the loop; otherwise a
        // stalled shop would keep it going forever.
        while (sold < 60 && !testing::Test::HasFailure())
            shop.TimeUntil([&, before = sold] { return sold > before; }, 40);

        // Each plant in the shop must appear exactly once in the stack it says it is bound to. A
        // count of 0 means the two sides disagree, and 2 means it was added twice.
        for (const ShopSystem::Product* plant : shop.Present<ShopSystem::Product>())
            EXPECT_EQ(std::ranges::count(plant->BoundStackArea()->Stackables(), plant), 1)
                << "a plant is astray";
    }
}

}  // namespace
