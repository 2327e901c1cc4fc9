/*
 * Pays out money as separate bundles spawned at the generator's collect point. For a sale, the
 * product's stack type picks a row from the normal or upgraded table, BundleValue splits that
 * row's value, and the bundles join the pile one at a time. The other path sends a single bundle
 * straight to a node, past the pile.
 */
#include "game/money/money_generator.h"

#include "game/collectables/collectables_manager.h"
#include "game/money/currency_manager.h"
#include "game/money/money_stack.h"
#include "game/products/product.h"
#include "game/remote/products_remote_data.h"
#include "game/stacks/stack_area.h"

namespace ShopSystem {
namespace {

using CurrencySystem::MoneyStack;
using CurrencySystem::SaturatedAmount;

constexpr Seconds kBundleInterval{0.16f};

// Sets the value on every spawn, because a bundle's own reset does not clear the value of its
// previous use. The reference cast throws if the manager returns anything but a MoneyStack.
MoneyStack& SpawnBundle(IMoneyGenerator& generator, int value) {
    Node& source = *generator.CustomerProductCollectPoint;
    auto& bundle = dynamic_cast<MoneyStack&>(generator.CollectablesManager->SpawnCollectable(
        CollectableSystem::CollectableType::Money, source.Position(), &source));
    bundle.InitializeValue(value);
    return bundle;
}

}  // namespace

void MoneyGenerator::ListFields(Fields& fields) {
    fields.Inject(CurrencyManager);
    fields.Inject(CollectablesManager);
    fields.Optional("StackArea", StackArea);
}

// Rounding is left to the last bundle. With 11 over 4 bundles, 2.75 rounds to 3, so three bundles
// hold 3 and the last holds 11 - 9 = 2. A fraction in the sale value is dropped.
int Extensions::BundleValue(float saleValue, int bundleCount, int index) {
    const double share = std::nearbyint(saleValue / static_cast<float>(bundleCount));
    return SaturatedAmount(index < bundleCount - 1 ? share : std::trunc(saleValue) - share * index);
}

Task Extensions::CreateMoneyCollectables(IMoneyGenerator& moneyGenerator, const Product& product,
                                         bool upgraded) {
    using Remote::ProductsRemoteData;
    const auto& table =
        upgraded ? ProductsRemoteData::TypeToUpgradedProductData : ProductsRemoteData::TypeToProductData;
    const StackType kind = product.StackData().StackType;
    if (!table.contains(kind)) throw std::out_of_range("no sale value for " + std::string(NameOf(kind)));

    // The row is copied before the first wait, and the product is not read after it.
    const StackData sale = table.at(kind);
    for (int index = 0; index < sale.moneyModelCount; ++index) {
        MoneyStack& bundle =
            SpawnBundle(moneyGenerator, BundleValue(sale.moneyValue, sale.moneyModelCount, index));
        moneyGenerator.StackArea->AddItem(bundle, false);
        co_await kBundleInterval;
    }
}

void Extensions::CreateMoneyCollectables(IMoneyGenerator& moneyGenerator, int moneyValuePerModel,
                                         Node& target) {
    SpawnBundle(moneyGenerator, moneyValuePerModel).ReleaseFromStack(target, kZero);
}

}  // namespace ShopSystem
