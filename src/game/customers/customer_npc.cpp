/*
 * Ties together the parts of one customer and marks the two ends of a visit. `InitNpc` plans a
 * shelf task and a checkout task, the state manager works through them, and `Disable` gives
 * everything back. The customer is reused, so whatever one visit leaves behind must be cleared at
 * one of these two ends.
 */
#include "game/customers/customer_npc.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/trigger.h"
#include "game/checkout/package.h"
#include "game/customers/customer_animations.h"
#include "game/customers/customer_controller.h"
#include "game/customers/customer_interactor.h"
#include "game/customers/customer_stack_controller.h"
#include "game/customers/customer_state_manager.h"
#include "game/products/product.h"
#include "game/shelves/shelves_controller.h"

namespace Units::CustomerNpcs {

REGISTER_TYPE(CustomerDataSO);
REGISTER_TYPE(CustomerNpc);
REGISTER_TYPE(CustomerNpcFactory);

void CustomerNpc::ListFields(Fields& fields) {
    Shopper::ListFields(fields);
    fields.Inject(_packageFactory);
    fields.Inject(_customerController);
    fields("customerDataSO", customerDataSO);
    fields("customerInteractor", customerInteractor);
    fields("warningParticle", warningParticle);
    fields("CustomerStateManager", CustomerStateManager);
    fields("StackController", StackController);
    fields("Animations", Animations);
}

void CustomerNpc::InitNpc() {
    // Assigning a whole new manager also drops the tasks left from the last visit. The shelf may
    // be null here; the deciding state then asks again.
    TaskManager = {TaskGenerator::GenerateCustomerBuyTask(ChooseShelf())};
    TaskManager.NextTask();
    StackArea().ResetAssingInfo();
}

void CustomerNpc::Disable() {
    EmptyHands(StackArea());
    // The pointer is cleared as it is read, so a customer reused from the pool does not hold on to
    // a package that may serve another.
    if (auto* package = std::exchange(Package, nullptr)) {
        package->Reset();
        _packageFactory->AddToPool(*package);
    }
    // This comes last, because it puts the customer itself in the pool.
    _customerController->DisableNpc(*this);
}

ShopSystem::Shelf* CustomerNpc::ChooseShelf() {
    return _shelvesController->GetShelfByVisibility();
}

ShopSystem::Product* CustomerNpc::GetProduct() const {
    const auto& items = StackArea().Stackables();
    // Looks at the front item alone, and also gives null when that is not a product.
    return items.empty() ? nullptr : dynamic_cast<ShopSystem::Product*>(items.front());
}

ShopSystem::StackArea& CustomerNpc::StackArea() const {
    return StackController->StackArea();
}

void CustomerNpc::EnableInteractions() {
    customerInteractor->Collider().SetEnabled(true);
}

void CustomerNpc::DisableInteractions() {
    customerInteractor->Collider().SetEnabled(false);
}

void CustomerNpc::PlayWarning() {
    warningParticle->Play();
}

void CustomerNpc::StopWarning() {
    warningParticle->Stop();
}

void CustomerNpc::SetTargetPoint(Navigation::TargetPoint& targetPoint, Node& reference) {
    Shopper::SetTargetPoint(targetPoint, reference);
    // A customer waiting in a queue plays the holding idle, and its state does not restart the
    // walk, so a new point has to do it.
    Animations->PlayHoldingWalk();
}

}  // namespace Units::CustomerNpcs
