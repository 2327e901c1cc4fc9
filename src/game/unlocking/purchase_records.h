#pragma once

#include "framework/save/data_model.h"
#include "game/money/currency.h"

// The general model of things that are bought: prices in several currencies, each of which may be switched
// off.
namespace PurchaseSystem {

enum class PurchasableType {
    Business,
    Storage,
    Shelf,
    CheckOutCounter,
    Cashier,
    PublicArea,
    WorldParsel,
    HR,
    ProducerMachine
};

constexpr auto EnumNames(PurchasableType) {
    return std::array{"Business",   "Storage",     "Shelf", "CheckOutCounter", "Cashier",
                      "PublicArea", "WorldParsel", "HR",    "ProducerMachine"};
}

struct PriceData {
    void ListFields(Fields& fields) {
        fields("IsActive", IsActive);
        fields("CurrencyData", CurrencyData);
    }
    /// For what is left to pay of a cost.
    void CheckLimit(Limit limit) const {
        ReadingAt("CurrencyData", [&] {
            ReadingAt("Amount", [&] { field_values::CheckLimit(CurrencyData.Amount, limit); });
        });
    }

    bool IsActive = false;
    CurrencySystem::CurrencyData CurrencyData;
};

/// What is still to pay for one thing, and whether it is bought. A currency that it has no entry for is
/// inactive and costs nothing.
class PurchasableSaveData : public SaveSystem::DataModel<PurchasableSaveData> {
public:
    /// A stored cost above the current one is lowered to it; one whose switch has changed starts over.
    PurchasableSaveData(const std::vector<PriceData>& initialCostData,
                        std::initializer_list<std::string_view> keywords);

    bool IsPurchased() const { return _isPurchased; }
    const std::vector<PriceData>& RemainingCostData() const { return remainingCostData; }
    int GetRemainingCostAmount(CurrencySystem::CurrencyType currencyType) const;
    bool CheckIsCostActive(CurrencySystem::CurrencyType currencyType) const;
    /// Paying off any one active currency is enough.
    bool CheckIsReadyToPurchase() const;

    void UpdateRemainingCostData(CurrencySystem::CurrencyType currencyType, int decreaseAmount);
    void TriggerPurchase();

    void ListFields(Fields& fields);

private:
    bool _isPurchased = false;
    std::vector<PriceData> remainingCostData;
};

/// The first entry of that currency, or null.
template <class Prices>
auto* FindPrice(Prices& prices, CurrencySystem::CurrencyType currencyType) {
    const auto found = std::ranges::find(
        prices, currencyType, [](const PriceData& price) { return price.CurrencyData.CurrencyType; });
    return found == prices.end() ? nullptr : &*found;
}

}  // namespace PurchaseSystem
