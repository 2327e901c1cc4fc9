#pragma once

#include "framework/prelude.h"

namespace CollectableSystem {
class CollectablesManager;
}
namespace CurrencySystem {
class CurrencyManager;
}

namespace ShopSystem {

class Product;
class StackArea;

/// What it takes to make money bundles.
class IMoneyGenerator {
public:
    virtual void InitializeProperties() = 0;

    CurrencySystem::CurrencyManager* CurrencyManager = nullptr;
    CollectableSystem::CollectablesManager* CollectablesManager = nullptr;
    Seconds MoneySpawnDelayWFS{0.5f};
    /// Where new bundles appear.
    Node* CustomerProductCollectPoint = nullptr;
    /// The pile that takes the money of a sale, for a generator that sells.
    ShopSystem::StackArea* StackArea = nullptr;

protected:
    ~IMoneyGenerator() = default;
};

/// The base of the components that make money at their own node: registers, VIP shelves, the paying player.
class MoneyGenerator : public Component, public IMoneyGenerator {
public:
    void InitializeProperties() override { CustomerProductCollectPoint = &GetNode(); }

    void ListFields(Fields& fields) override;
    void OnCreate() override { InitializeProperties(); }
};

namespace Extensions {

/// The value of one of the bundles of a sale. They are alike but for the last, which makes up the whole part
/// of the sale's value.
int BundleValue(float saleValue, int bundleCount, int index);

/// Pays what the product sells for into the generator's pile, bundle by bundle.
Task CreateMoneyCollectables(IMoneyGenerator& moneyGenerator, const Product& product, bool upgraded);

/// Sends one bundle flying to `target`, where it vanishes without being credited.
void CreateMoneyCollectables(IMoneyGenerator& moneyGenerator, int moneyValuePerModel, Node& target);

}  // namespace Extensions
}  // namespace ShopSystem
