#pragma once

#include "engine/navigation/nav_agent.h"
#include "framework/factories/factory_product.h"
#include "game/interaction/target_point.h"

namespace ShopSystem {
class ProductFactory;
class Shelf;
class ShelvesController;
class StackArea;
}  // namespace ShopSystem

namespace Units {

/// What customers and VIP customers have in common: they fetch a plant from a shelf, queue with it and take
/// it home.
class Shopper : public FactorySystem::FactoryProduct, public Navigation::ITargetFollower {
public:
    /// Reserves a spot at the shelf, which must have one free, and sets off for it.
    void WalkToShelf(ShopSystem::Shelf& shelf);
    /// It holds its spot at a shelf until it sets off elsewhere, since it stands there until then.
    void FreeShelfPoint();
    void SetTargetPoint(Navigation::TargetPoint& targetPoint, Node& reference) override;

    void ListFields(Fields& fields) override;

    NavAgent* Agent = nullptr;
    /// The spot that it has reserved at a shelf, if any.
    Navigation::TargetPoint* ShelfTargetPoint = nullptr;

protected:
    /// Takes everything out of the area; plants go back to their pools.
    void EmptyHands(ShopSystem::StackArea& hands);

    ShopSystem::ShelvesController* _shelvesController = nullptr;

private:
    ShopSystem::ProductFactory* _productFactory = nullptr;
};

}  // namespace Units
