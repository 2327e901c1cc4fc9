/*
 * Plays customers through a small shop, from the door to the shelf, the till, the exit and back
 * into the pool. Fixtures are bought and stocked, customers are let in by the spawn loop or
 * directly, and time runs until a customer reaches a given state. Shelf spots, queue spots and
 * pooled objects are shared between customers, so most checks are about who holds them, when they
 * are freed and what a reused customer still carries.
 */
#include "../walking/small_shop.h"
#include "engine/particles/particle_system.h"
#include "game/checkout/checkout.h"
#include "game/checkout/checkout_register.h"
#include "game/checkout/package.h"
#include "game/customers/customer_controller.h"
#include "game/customers/customer_npc.h"
#include "game/customers/customer_state_manager.h"
#include "game/money/money_stack_area.h"
#include "game/products/product.h"

namespace {

using namespace Units::CustomerNpcs;
using ShopSystem::Checkout;
using ShopSystem::CheckoutRegister;
using support::SmallShop;

// Tests the current state by dynamic cast, so it is also true for a state derived from the one
// asked for, and false when there is no current state.
template <class State>
bool IsIn(const CustomerNpc& customer) {
    return dynamic_cast<State*>(customer.CustomerStateManager->CurrentState());
}

/// Lets one in past the spawn loop.
CustomerNpc& Admit(SmallShop& shop) {
    return shop.Controller<CustomerController>().EnableCustomerNpc();
}

// Needs a shelf that has been bought. It stocks one plant for one customer and returns when that
// customer has it and wants a till, so calling it repeatedly fixes the order in which customers
// come to the queue.
CustomerNpc& AdmitAndServePlant(SmallShop& shop) {
    shop.Stock("Shelf", 1);
    CustomerNpc& customer = Admit(shop);
    shop.TimeUntil([&] { return IsIn<States::GoingToCheckOutState>(customer); });
    return customer;
}

// Nobody comes before StartCustomers, even with a shelf in place. After it the first customer is
// there without any time passing, the second follows about 2 seconds later, and ten more seconds
// bring no third.
TEST(CustomerSpawning, WaitsForTheTutorialAndThenKeepsItsGapAndLimit) {
    SmallShop shop;
    auto& door = shop.Controller<CustomerController>();
    shop.Buy("Shelf");
    shop.Run(5);
    EXPECT_EQ(door.CustomerLimit(), 0);
    EXPECT_EQ(door.TutorialCustomerTransform(), nullptr);

    door.StartCustomers();
    ASSERT_EQ(shop.Present<CustomerNpc>().size(), 1u);
    EXPECT_EQ(door.TutorialCustomerTransform(), &shop.Present<CustomerNpc>()[0]->GetNode());
    // The finished tutorial is stored in the preferences at once.
    EXPECT_EQ(shop.preferences.GetInt("CustomerTutorialDone"), 1);
    EXPECT_NEAR(shop.TimeUntil([&] { return door.ActiveCustomerCount() == 2; }), 2, 0.02);
    shop.Run(10);
    EXPECT_EQ(shop.Present<CustomerNpc>().size(), 2u);

    // Two customers plus 17 and 2 make 21. The last raise of 5 leaves the limit there.
    for (const int amount : {17, 2, 5}) door.IncreaseCustomerLimit(amount, true);
    EXPECT_EQ(door.CustomerLimit(), 21);
    shop.Run(5);
    EXPECT_EQ(door.ActiveCustomerCount(), 2) << "a raise at load starts nothing";
}

// Here the customers are started before the test has run the shop at all. The count must settle at
// two, the same as after a later start.
TEST(CustomerSpawning, ARaiseBeforeTheStartUpDoesNotRunTwoLoops) {
    SmallShop shop;
    auto& door = shop.Controller<CustomerController>();
    door.StartCustomers();
    shop.Run(10);
    EXPECT_EQ(door.ActiveCustomerCount(), 2);
}

// Four customers compete for a shelf with three spots. Without a shelf they stay deciding; once
// there is one, three wait at it for a plant and the fourth keeps deciding.
TEST(Customer, WaitsUntilAShelfHasASpotAndThenUntilItHasAPlant) {
    SmallShop shop;
    std::vector<CustomerNpc*> customers;
    for (int i = 0; i < 4; ++i) customers.push_back(&Admit(shop));
    shop.Run(2);
    EXPECT_TRUE(IsIn<States::DecidingState>(*customers[0]));

    shop.Buy("Shelf");
    shop.Run(15);
    // Takes the state check as a parameter, so one lambda counts customers in whichever state is
    // asked for.
    const auto count = [&](auto isIn) {
        return std::ranges::count_if(customers, [&](auto* c) { return isIn(*c); });
    };
    EXPECT_EQ(count(IsIn<States::PickingProductState>), 3);
    EXPECT_EQ(count(IsIn<States::DecidingState>), 1);

    // The sign above the first customer plays while it waits for its plant and has to stop once it
    // has been served.
    auto& sign = customers[0]->GetNode().Find("WaitingSign")->Require<ParticleSystem>();
    EXPECT_TRUE(sign.IsPlaying());
    // There is a plant for each of the four, yet only three get one at first: the fourth lacks a
    // spot, not a plant.
    shop.Stock("Shelf", 4);
    // Who has a plant stands on its spot, and holds it, until a till takes it into its queue.
    shop.Run(5);
    EXPECT_EQ(count(IsIn<States::GoingToCheckOutState>), 3);
    EXPECT_EQ(count(IsIn<States::DecidingState>), 1);
    // The till takes customers into its queue, which frees their shelf spots. Only then can the
    // fourth step up, take the last plant and leave the shelf with nobody waiting.
    shop.Buy("Checkout");
    shop.TimeUntil([&] { return count(IsIn<States::GoingToCheckOutState>) == 4; });
    EXPECT_FALSE(sign.IsPlaying());
    EXPECT_EQ(shop.At<ShopSystem::Shelf>("Shelf").GetWaitingCustomerCount(), 0);
}

// Nobody works a register here, so the queues only grow. Checkout2 was bought first and wins the
// tie at 0 to 0; Checkout is then shorter, Checkout2 wins again at 1 to 1, and Checkout evens it
// out. With its two spots taken, Checkout2 is out, so the last two go to Checkout although its
// queue is longer.
TEST(Checkouts, TheShortestQueueWithRoomWinsAndOfEqualsTheOldest) {
    SmallShop shop;
    for (const auto* fixture : {"Shelf", "Checkout2", "Checkout"}) shop.Buy(fixture);

    // Checkout2 has two spots only.
    for (const auto* expected : {"Checkout2", "Checkout", "Checkout2", "Checkout", "Checkout", "Checkout"}) {
        const CustomerNpc& customer = AdmitAndServePlant(shop);
        EXPECT_EQ(customer.CustomerStateManager->GoingToCheckOutState.Task->Checkout,
                  &shop.At<Checkout>(expected));
    }
}

TEST(Checkouts, OnlyThePlayerOrACashierWorksTheRegister) {
    SmallShop shop;
    auto& till = shop.At<CheckoutRegister>("Checkout/Register");
    // Applies a change, runs for 0.1 seconds so that the register can notice it, and reports
    // whether it is being worked.
    const auto worksAfter = [&](auto change) {
        change();
        shop.Run(0.1);
        return till.IsWorking();
    };
    Node& customer = Admit(shop).GetNode();
    EXPECT_FALSE(worksAfter([&] { customer.SetPosition(till.GetNode().Position()); }));
    EXPECT_TRUE(worksAfter([&] { shop.PutPlayerAt("Checkout/Register"); }));
    EXPECT_FALSE(worksAfter([&] { shop.SendPlayerAway(); }));
    EXPECT_TRUE(worksAfter([&] { shop.Buy("Checkout/Cashier"); }));
    // Player and cashier overlap here. When the player walks off again, the cashier alone must
    // keep the register working.
    EXPECT_TRUE(worksAfter([&] { shop.PutPlayerAt("Checkout/Register"); }));
    EXPECT_TRUE(worksAfter([&] { shop.SendPlayerAway(); }));
}

// Repeats a whole sale at several frame rates, as walking, packing and queueing must end the same
// way regardless of the step size.
TEST(Sale, RunsToItsEndPaysOnceAndMovesTheQueueUp) {
    for (const int fps : support::kFrameRates) {
        SCOPED_TRACE(fps);
        SmallShop shop(fps);
        shop.Buy("Shelf");
        shop.Buy("Checkout");
        auto& checkout = shop.At<Checkout>("Checkout");
        int sold = 0;
        checkout.Register->OnItemSold.Add(&checkout, [&](ShopSystem::Product&) { ++sold; });

        // The declarators are initialized from left to right, so each customer has its plant
        // before the next is let in, and the queue stands in this order.
        CustomerNpc &first = AdmitAndServePlant(shop), &second = AdmitAndServePlant(shop),
                    &third = AdmitAndServePlant(shop);
        // Long enough for all three to settle in the queue. Their positions are recorded below, to
        // check later that the queue has moved up by one.
        shop.Run(15);
        ASSERT_TRUE(IsIn<States::GoingToCheckOutState>(first)) << "nobody is at the register";
        const Vec3 spots[] = {first.GetNode().Position(), second.GetNode().Position(),
                              third.GetNode().Position()};

        shop.PutPlayerAt("Checkout/Register");
        shop.TimeUntil([&] { return IsIn<States::BuyingInCheckOutState>(first); });
        // The player leaves as soon as the sale has begun. It must still run to its end, and
        // nobody is left to start a sale with the second customer.
        shop.SendPlayerAway();
        // The tolerance is one and a half frames, which at 60 frames a second would be 0.025
        // seconds.
        EXPECT_NEAR(shop.TimeUntil([&] { return IsIn<States::LeaveState>(first); }), 2.64, 1.5 / fps);
        shop.Run(0.5);
        // Half a second later the package has reached the customer's stack area, and the product
        // travels along as its child.
        EXPECT_LT(glm::distance(first.Package->GetNode().Position(), first.StackArea().GetNode().Position()),
                  0.01);
        EXPECT_EQ(first.GetProduct()->GetNode().Parent(), &first.Package->GetNode());

        shop.Run(10);
        EXPECT_EQ(sold, 1);
        EXPECT_EQ(shop.At<CurrencySystem::MoneyStackArea>("Checkout/MoneyPile").GetCurrentSumMoneyValue(),
                  10);
        // The second customer is now at the front, on the first one's old spot, and the third on
        // the second's. The place offered to the next arrival is the one the third has left, and
        // it is free.
        EXPECT_EQ(checkout.FirstCustomer(), &second);
        EXPECT_LT(glm::distance(second.GetNode().Position(), spots[0]), 0.1);
        EXPECT_LT(glm::distance(third.GetNode().Position(), spots[1]), 0.1);
        EXPECT_LT(glm::distance(checkout.GetTargetPoint()->GetPoint(checkout.GetNode()), spots[2]), 0.1);
        EXPECT_FALSE(checkout.GetTargetPoint()->IsFilled());

        // The first customer and its package are put away. The two products still present are the
        // plants that the waiting customers hold.
        EXPECT_TRUE(first.IsInPool());
        EXPECT_TRUE(shop.Present<FactorySystem::Package>().empty());
        EXPECT_EQ(shop.Present<ShopSystem::Product>().size(), 2u);
    }
}

// A customer object is reused after it leaves, so nothing from its last visit may stay: no package
// in flight, no package reference and no place in a queue.
TEST(Customer, BringsNothingOfItsLastVisitAlong) {
    SmallShop shop;
    shop.Buy("Shelf");
    shop.Buy("Checkout2");
    // So near that the package is still in the air when the customer gets there.
    shop.NodeAt("Exit").SetPosition(shop.NodeAt("Checkout2").LocalToWorld({-0.8f, 0, -1.5f}));
    CustomerNpc& regular = AdmitAndServePlant(shop);
    shop.PutPlayerAt("Checkout2/Register");
    shop.TimeUntil([&] { return IsIn<States::LeaveState>(regular); });
    // Taken while the customer still refers to its package, because that reference has to be empty
    // on the next visit.
    Node& package = regular.Package->GetNode();
    shop.TimeUntil([&] { return regular.IsInPool(); });
    shop.SendPlayerAway();
    // The customer went into the pool with its package still in flight. A second later the package
    // must not have moved, which shows that the flight ended with the visit.
    const Vec3 pooledAt = package.Position();
    shop.Run(1);
    EXPECT_EQ(package.Position(), pooledAt);

    // Two others fill the queue while it is kept out of the pool.
    auto& pool = shop.At<CustomerNpcFactory>("Customers");
    // Draws the regular from the pool by hand, so the next two admitted are others, and they fill
    // both spots of Checkout2. Put back afterwards, it must be the one admitted next.
    ASSERT_EQ(&pool.GetProduct(0), &regular);
    AdmitAndServePlant(shop);
    AdmitAndServePlant(shop);
    pool.AddToPool(regular);
    ASSERT_EQ(&AdmitAndServePlant(shop), &regular);
    EXPECT_EQ(regular.Package, nullptr);

    // With its plant in hand but no till with room, the customer has to stay by the shelf. A queue
    // place remembered from last time would make it walk off.
    const Vec3 byTheShelf = regular.GetNode().Position();
    shop.Run(5);
    EXPECT_LT(glm::distance(regular.GetNode().Position(), byTheShelf), 0.01);
    shop.Buy("Checkout");
    // Once a second till stands, the waiting customer finds it by itself in little more than a
    // second.
    EXPECT_LE(shop.TimeUntil([&] { return shop.At<Checkout>("Checkout").FirstCustomer() == &regular; }),
              1.05);
}

}  // namespace
