#pragma once

#include "game/storage/unlock_terms.h"

namespace ShopSystem {

using ShelfData = UnlockTerms;

/// A shelf, as the general model of purchases describes it.
class ShelfDataSO : public DataAsset {
public:
    static constexpr auto PurchasableType() { return PurchaseSystem::PurchasableType::Shelf; }

    void ListFields(Fields& fields) override;

    int PurchasableIndex = 0;
    ShelfData dataHolder;
};

}  // namespace ShopSystem
