#pragma once

#include "framework/prelude.h"
#include "game/money/currency.h"

namespace ShopSystem {
inline namespace Utilities {

/// The kind of an item, and the kind that a stack area accepts.
enum class StackType {
    Any,
    Money,
    WideLeaf,
    Succulent,
    Cactus,
    Flower,
    CheckOutPackage_Bakery,
    CheckOutPackage_SuperMarket
};

constexpr auto EnumNames(StackType) {
    return std::array{"Any",
                      "Money",
                      "WideLeaf",
                      "Succulent",
                      "Cactus",
                      "Flower",
                      "CheckOutPackage_Bakery",
                      "CheckOutPackage_SuperMarket"};
}

/// The product pool that holds the plain plants of a kind.
constexpr int PoolIndexOf(StackType plant) {
    return static_cast<int>(plant) - static_cast<int>(StackType::WideLeaf);
}

}  // namespace Utilities

/// What a product sells for, and in how many bundles that is paid.
struct StackData {
    void ListFields(Fields& fields) {
        fields("moneyValue", moneyValue, CurrencySystem::kTableMoney);
        // Each bundle is a model that lands on the pile.
        fields("moneyModelCount", moneyModelCount, Limit::AboveZero.UpTo(100));
    }

    float moneyValue = 25;
    int moneyModelCount = 2;
};

}  // namespace ShopSystem
