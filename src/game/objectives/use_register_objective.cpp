/*
 * Leads the player to the register in stages, each set off by the one before: a customer is
 * assigned, comes near, the arrow moves, and an item is sold. Ending the step undoes every stage,
 * however far it got.
 */
#include "game/objectives/use_register_objective.h"

#include "game/checkout/checkout.h"
#include "game/checkout/checkout_register.h"
#include "game/customers/customer_npc.h"
#include "game/objectives/objective_ui.h"
#include "game/products/product.h"

namespace ObjectiveSystem {
namespace {

using Units::CustomerNpcs::CustomerNpc;

// Measured between the two nodes' positions: at 3.0 the wait goes on, at 2.1 the customer has
// arrived.
constexpr float kArrivalDistance = 2.15f;
constexpr Seconds kLookAgainAfter(0.5f);

}  // namespace

REGISTER_TYPE(UseRegisterObjective);

void UseRegisterObjective::StartObjective() {
    ShowObjective::StartObjective();
    checkout->OnCustomerAssigned.Add(this, &UseRegisterObjective::CustomerAssigned);
}

void UseRegisterObjective::ProgressObjective() {
    Arrow().Show(checkout->GetNode().Position() + registerArrowOffset);
    // Subscribed only now, so sales made before the customer arrived do not end the step.
    checkoutRegister->OnItemSold.Add(this, &UseRegisterObjective::ItemSold);
}

void UseRegisterObjective::EndObjective() {
    // When the step is ended early, a sequence still waiting would later bring back the arrow and
    // the sale listener.
    _customerSequence.Stop();
    checkout->OnCustomerAssigned.RemoveAll(this);
    checkoutRegister->OnItemSold.RemoveAll(this);
    ShowObjective::EndObjective();
}

void UseRegisterObjective::ListFields(Fields& fields) {
    ShowObjective::ListFields(fields);
    fields("checkoutRegister", checkoutRegister);
    fields("checkout", checkout);
    fields("registerArrowOffset", registerArrowOffset);
}

void UseRegisterObjective::CustomerAssigned(CustomerNpc& npc) {
    // Only the first assignment counts; a later customer would otherwise replace the sequence that
    // is under way.
    checkout->OnCustomerAssigned.RemoveAll(this);
    _customerSequence = CustomerSequence(&npc);
}

Task UseRegisterObjective::CustomerSequence(CustomerNpc* npc) {
    while (glm::distance(npc->GetNode().Position(), checkout->GetNode().Position()) > kArrivalDistance)
        co_await kLookAgainAfter;
    ProgressObjective();
}

}  // namespace ObjectiveSystem
