/*
 * Sends a shopper to its spots and empties its hands, with ShelfTargetPoint holding its one shelf
 * reservation until it sets off elsewhere.
 */
#include "game/walking/shopper.h"

#include "game/products/product.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelves_controller.h"

namespace Units {

void Shopper::ListFields(Fields& fields) {
    fields.Inject(_productFactory);
    fields.Inject(_shelvesController);
    fields("Agent", Agent);
}

void Shopper::WalkToShelf(ShopSystem::Shelf& shelf) {
    FreeShelfPoint();
    ShelfTargetPoint = shelf.GetNextCustomerQueuePoint();
    ShelfTargetPoint->TriggerFill(*this);
    // The agent is moved to where the figure stands before it is switched on, so that the path
    // starts there.
    Agent->Warp(GetNode().Position());
    Agent->SetEnabled(true);
    Agent->SetDestination(ShelfTargetPoint->GetPoint(shelf.Transform()));
}

void Shopper::FreeShelfPoint() {
    // The pointer is cleared as it is read, so a second call does nothing.
    if (auto* point = std::exchange(ShelfTargetPoint, nullptr)) point->ResetPoint();
}

void Shopper::SetTargetPoint(Navigation::TargetPoint& targetPoint, Node& reference) {
    FreeShelfPoint();
    Agent->SetDestination(targetPoint.GetPoint(reference));
    targetPoint.TriggerFill(*this);
}

void Shopper::EmptyHands(ShopSystem::StackArea& hands) {
    while (hands.CheckHasAnyItem()) {
        ShopSystem::IStackable& item = *hands.Stackables().front();
        hands.RemoveStackable(item, true);
        // Anything that is not a product is only removed.
        if (auto* plant = dynamic_cast<ShopSystem::Product*>(&item)) _productFactory->AddToPool(*plant);
    }
}

}  // namespace Units
