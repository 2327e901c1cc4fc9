#pragma once

#include "framework/factories/factory.h"
#include "game/products/jumping_item.h"

namespace ShopSystem {

class GarbageFactory;

/// The bag that an upgrade leaves on a VIP shelf.
class Garbage : public JumpingItem {
public:
    int GetPoolIndex() const override { return 0; }

    void ReturnToPool() override;
    void ListFields(Fields& fields) override;

private:
    GarbageFactory* _factory = nullptr;
};

class GarbageFactory : public FactorySystem::BaseLeveledFactory<Garbage> {};

}  // namespace ShopSystem
