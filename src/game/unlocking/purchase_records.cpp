/*
 * Tracks what is left to pay for one thing and saves after each change. The constructor starts
 * from the current prices, loads the stored record over them and then fits the result to those
 * prices. Later payments lower one currency's amount, but reaching zero buys nothing by itself: a
 * caller asks `CheckIsReadyToPurchase` and then calls `TriggerPurchase`.
 */
#include "game/unlocking/purchase_records.h"

namespace PurchaseSystem {

using CurrencySystem::CurrencyType;

PurchasableSaveData::PurchasableSaveData(const std::vector<PriceData>& initialCostData,
                                         std::initializer_list<std::string_view> keywords)
    : remainingCostData(initialCostData) {
    // Must come before the loop, which compares the loaded remainders with the current prices.
    InitializeData(keywords);
    for (std::size_t i = 0; i < initialCostData.size(); ++i) {
        const PriceData& current = initialCostData[i];
        // A stored list may be shorter than the current one; the prices it lacks are appended in
        // full. Each pass leaves at least i + 1 entries, so the index below is in range.
        if (i == remainingCostData.size()) remainingCostData.push_back(current);
        PriceData& stored = remainingCostData[i];
        // Entries are paired by position. If a price falls from 100 to 60, a stored 80 becomes 60
        // and a stored 40 stays; if it rises to 150, the stored 80 stays too.
        if (stored.IsActive != current.IsActive || stored.CurrencyData.Amount > current.CurrencyData.Amount) {
            stored.IsActive = current.IsActive;
            stored.CurrencyData.Amount = current.CurrencyData.Amount;
        }
    }
}

int PurchasableSaveData::GetRemainingCostAmount(CurrencyType currencyType) const {
    const PriceData* price = FindPrice(remainingCostData, currencyType);
    return price ? price->CurrencyData.Amount : 0;
}

bool PurchasableSaveData::CheckIsCostActive(CurrencyType currencyType) const {
    const PriceData* price = FindPrice(remainingCostData, currencyType);
    return price && price->IsActive;
}

bool PurchasableSaveData::CheckIsReadyToPurchase() const {
    // An inactive cost at 0 doesn't count, and an empty list gives false.
    return std::ranges::any_of(remainingCostData, [](const PriceData& price) {
        return price.IsActive && price.CurrencyData.Amount <= 0;
    });
}

void PurchasableSaveData::UpdateRemainingCostData(CurrencyType currencyType, int decreaseAmount) {
    PriceData* price = FindPrice(remainingCostData, currencyType);
    if (!price) return;
    int& amount = price->CurrencyData.Amount;
    // Subtracting as double keeps the step from overflowing an int. Paying 50 towards a remaining
    // 30 gives -20, which is stored as 0.
    amount = std::max(CurrencySystem::SaturatedAmount(static_cast<double>(amount) - decreaseAmount), 0);
    SaveData();
}

void PurchasableSaveData::TriggerPurchase() {
    _isPurchased = true;
    SaveData();
}

void PurchasableSaveData::ListFields(Fields& fields) {
    fields("_isPurchased", _isPurchased);
    // Paying never takes a remainder below nothing.
    fields("remainingCostData", remainingCostData, Limit::ZeroOrMore);
}

}  // namespace PurchaseSystem
