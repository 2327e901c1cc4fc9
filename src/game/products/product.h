#pragma once

#include "framework/factories/factory.h"
#include "game/products/jumping_item.h"

namespace ShopSystem {

class ProductFactory;

/// A potted plant.
class Product : public JumpingItem {
public:
    int GetPoolIndex() const override { return productIndex; }

    bool HasIdleParticle() const { return _idleParticle != nullptr; }
    void SetIdleParticle(Effects::PooledParticle& particle) override;
    void StopIdleParticle();

    void ReturnToPool() override;
    void OnSentPool(bool isInit) override;
    void ListFields(Fields& fields) override;

    /// Which of its kind's two variants it is.
    int AltIdx = 0;
    int productIndex = 0;

private:
    ProductFactory* _factory = nullptr;
    Effects::PooledParticle* _idleParticle = nullptr;
};

/// The pools of plants: one for each plain kind, and after those two upgraded ones for each.
class ProductFactory : public FactorySystem::BaseLeveledFactory<Product> {
public:
    Product& GetUpgradedProduct(int idx, int altIdx) { return GetProduct(altIdx + idx * 2 + _productCount); }
    /// Adds plants of the area's kind, which jump to their slots from `source`.
    void Stock(StackArea& area, int count, Node& source);

    void ListFields(Fields& fields) override;

private:
    int _productCount = 4;
};

}  // namespace ShopSystem
