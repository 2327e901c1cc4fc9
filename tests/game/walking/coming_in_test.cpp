/*
 * Lets customers, VIPs and employees come in while the player stands on the entrance, and checks
 * that nobody appears overlapping somebody else. For each kind, two newcomers enter one after the
 * other, and each is compared with everyone already there. No step is run between entering and
 * measuring, so it is the place of appearance that counts, not where they might walk to.
 */
#include "engine/navigation/nav_agent.h"
#include "game/customers/customer_controller.h"
#include "game/customers/customer_npc.h"
#include "game/staff/employee_controller.h"
#include "game/staff/employee_npc.h"
#include "game/staff/employee_state_manager.h"
#include "game/vip_customers/vip_customer_controller.h"
#include "game/vip_customers/vip_customer_npc.h"
#include "small_shop.h"

namespace {

using support::SmallShop;
using Units::CustomerNpcs::CustomerController;
using Units::EmployeeNpcs::EmployeeController;
using Units::VipCustomerNpcs::VipCustomerController;

TEST(ComingIn, NobodyAppearsInsideThePlayerOrOneWhoCameInJustBefore) {
    const struct {
        const char* who;
        // The lambdas capture nothing, so they convert to plain function pointers and the three
        // ways of entering fit one table.
        NavAgent& (*comeIn)(SmallShop&);
    } cases[] = {
        {"customers",
         [](SmallShop& shop) -> NavAgent& {
             return *shop.Controller<CustomerController>().EnableCustomerNpc().Agent;
         }},
        {"VIPs",
         [](SmallShop& shop) -> NavAgent& {
             return *shop.Controller<VipCustomerController>().EnableCustomerNpc().Agent;
         }},
        {"employees",
         [](SmallShop& shop) -> NavAgent& {
             auto& crew = shop.Controller<EmployeeController>();
             crew.AddEmployee();
             return *crew.GetRandomEmployee()->StateManager().Agent;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        SmallShop shop;
        // All come in at the entrance.
        shop.PutPlayerAt("Entrance");
        shop.Step();
        std::vector<const NavAgent*> present{&shop.At<NavAgent>("Player")};
        for (int i = 0; i < 2; ++i) {
            const NavAgent& newcomer = c.comeIn(shop);
            const Vec2 at = OnGround(newcomer.GetNode().Position());
            // A newcomer may be moved aside to find room, but must stay near the entrance.
            EXPECT_LT(glm::distance(at, OnGround(shop.NodeAt("Entrance").Position())), 1.5f);
            for (const NavAgent* other : present)
                EXPECT_GE(glm::distance(at, OnGround(other->GetNode().Position())),
                          newcomer.Radius() + other->Radius() - NavSystem::kTouch - 1e-3f);
            // Adding the first newcomer makes the second one keep clear of it as well as of the
            // player.
            present.push_back(&newcomer);
        }
    }
}

}  // namespace
