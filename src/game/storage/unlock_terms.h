#pragma once

#include "game/unlocking/purchase_records.h"

namespace ShopSystem {

/// What a fixture costs, and the objective that must be done before it is on sale.
struct UnlockTerms {
    void ListFields(Fields& fields) {
        fields("BoundGoalIdToUnlock", BoundGoalIdToUnlock);
        fields("UnlockCostData", UnlockCostData);
    }

    std::string BoundGoalIdToUnlock;
    std::vector<PurchaseSystem::PriceData> UnlockCostData;
};

}  // namespace ShopSystem
