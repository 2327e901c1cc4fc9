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

    int MoneyAmount = 0;
    int GemAmount = 0;
    int RewardedAmount = 0;
};

}  // namespace UnlockableSystem
