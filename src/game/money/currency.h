#pragma once

#include "framework/prelude.h"

namespace CurrencySystem {

enum class CurrencyType { Money, Gem, Rewarded };

constexpr auto EnumNames(CurrencyType) {
    return std::array{"Money", "Gem", "Rewarded"};
}

struct CurrencyData {
    void ListFields(Fields& fields) {
        fields("CurrencyType", CurrencyType);
        fields("Amount", Amount);
    }

    CurrencySystem::CurrencyType CurrencyType = CurrencyType::Money;
    int Amount = 1;
};

/// The most money that a table may give at once, as start money or for one sale: far beyond what the store
/// asks for anything, and far below what a wallet holds.
inline constexpr Limit kTableMoney = Limit::ZeroOrMore.UpTo(1'000'000);

/// The nearest amount that can be stored; amounts stop at their limits instead of wrapping.
inline int SaturatedAmount(double amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(amount, Limits::min(), Limits::max()));
}

}  // namespace CurrencySystem
