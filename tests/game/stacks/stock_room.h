#pragma once

#include "game/customers/customer_stack_controller.h"
#include "game/products/garbage.h"
#include "game/products/product.h"
#include "game/shelves/shelf_stack_controller.h"
#include "support/test_world.h"

namespace support {

/// A world with the pools of goods, a cactus shelf for 9, the bin's sink, and hands that hold 3.
class StockRoom : public TestWorld {
public:
    using TestWorld::TestWorld;

    /// `moreNodes` are further top-level nodes, each followed by a comma.
    void Open(std::string_view moreNodes = "");

    ShopSystem::ProductFactory& Plants() { return At<ShopSystem::ProductFactory>("Products"); }
    ShopSystem::StackArea& Area(std::string_view node) { return At<ShopSystem::StackArea>(node); }
    ShopSystem::ShelfStackController& Shelf() { return At<ShopSystem::ShelfStackController>("Shelf"); }
    ShopSystem::IStackCollector& Hands() { return At<ShopSystem::IStackCollector>("Hands"); }

    /// Puts a new plant into the area.
    ShopSystem::Product& Put(ShopSystem::StackType kind, ShopSystem::StackArea& area);
};

}  // namespace support
