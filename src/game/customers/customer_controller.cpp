/*
 * Decides when customers may come and takes each through the door and back to the pool. A stored
 * flag holds back every raise of the limit until the tutorial opens the store; after that the
 * spawner asks for a delay and calls `Spawn`, which ends in `EnableCustomerNpc`.
 */
#include "game/customers/customer_controller.h"

#include "engine/storage/preferences.h"
#include "game/customers/customer_npc.h"
#include "game/customers/customer_state_manager.h"
#include "game/shelves/shelves_controller.h"
#include "game/walking/wardrobe.h"

namespace Units::CustomerNpcs {
namespace {

// Saved under this name, so changing it would make a finished tutorial count as not done.
constexpr std::string_view kTutorialKey = "CustomerTutorialDone";
constexpr int kFirstCustomers = 2;
/// Seconds between customers in a store without shelves; a full set of those takes one second off.
constexpr float kLongestDelay = 2;

}  // namespace

REGISTER_TYPE(CustomerController);

void CustomerController::ListFields(Fields& fields) {
    ShopperSpawner::ListFields(fields);
    fields.Inject(_npcFactory);
    fields.Inject(_shelvesController);
}

bool CustomerController::CustomerTutorialDone() {
    return Service<Preferences>().GetInt(kTutorialKey) != 0;
}

void CustomerController::SetCustomerTutorialDone(bool isDone) {
    Service<Preferences>().SetInt(kTutorialKey, isDone);
}

void CustomerController::StartCustomers() {
    // The flag comes first, because `IncreaseCustomerLimit` drops the raise while it is unset.
    SetCustomerTutorialDone(true);
    IncreaseCustomerLimit(kFirstCustomers, false);
}

void CustomerController::IncreaseCustomerLimit(int amount, bool onLoad) {
    if (CustomerTutorialDone()) RaiseLimit(amount, onLoad);
}

float CustomerController::GenerateDelay() const {
    // With a shelf ratio of 0.5 the wait is 1.5 seconds.
    return kLongestDelay - _shelvesController->AllShelfRatio();
}

CustomerNpc& CustomerController::EnableCustomerNpc() {
    CountArrival();
    CustomerNpc& customer = _npcFactory->GetProduct(0);
    _customer = &customer;
    LetIn(customer);
    customer.GetNode().SetRotation(Entrance().Rotation());
    // The visit must be planned before the state machine starts, as the first state reads the
    // current task on entry.
    customer.InitNpc();
    customer.CustomerStateManager->ManuallyStartStateMachine();
    return customer;
}

void CustomerController::DisableNpc(CustomerNpc& npc) {
    // The clothes come off before the customer is back in the pool, where the next spawn may take
    // it.
    Wardrobe::Undress(npc);
    _npcFactory->AddToPool(npc);
    CountDeparture();
}

Node* CustomerController::TutorialCustomerTransform() const {
    return _customer ? &_customer->GetNode() : nullptr;
}

}  // namespace Units::CustomerNpcs
