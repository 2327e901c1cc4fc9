#pragma once

#include "framework/prelude.h"

namespace UnlockableSystem {

/// The price of an area. Only the money is ever paid; the other amounts are carried along.
struct PriceData {
    void ListFields(Fields& fields) {
        fields("MoneyAmount", MoneyAmount);
        fields("GemAmount", GemAmount);
        fields("RewardedAmount", RewardedAmount);
    }
    /// For what is left to pay of a price.
    void CheckLimit(Limit limit) const {
        ReadingAt("MoneyAmount", [&] { field_values::CheckLimit(MoneyAmount, limit); });
        ReadingAt("GemAmount", [&] { field_values::CheckLimit(GemAmount, limit); });
        ReadingAt("RewardedAmount", [&] { field_values::CheckLimit(RewardedAmount, limit); });
    }

    int MoneyAmount = 0;
    int GemAmount = 0;
    int RewardedAmount = 0;
};

}  // namespace UnlockableSystem
