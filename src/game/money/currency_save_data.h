#pragma once

#include "framework/save/data_model.h"
#include "game/money/currency.h"

namespace CurrencySystem {

/// The wallet. Every change is saved at once.
class CurrencySaveData : public SaveSystem::DataModel<CurrencySaveData> {
public:
    CurrencySaveData();

    /// One amount for each `CurrencyType`.
    const std::vector<int>& CurrencyValues() const { return _currencyValues; }
    int GetCurrency(CurrencyType type) const { return _currencyValues[static_cast<std::size_t>(type)]; }

    /// Adds a signed amount; the result is never below 0.
    void UpdateCurrency(CurrencyType type, int amount);
    void SetCurrency(CurrencyType type, int amount);
    void ResetCurrency(CurrencyType type) { SetCurrency(type, 0); }
    void ResetData();

    void ListFields(Fields& fields) { fields("_currencyValues", _currencyValues, Limit::ZeroOrMore); }

private:
    void InitializeValuesList();

    std::vector<int> _currencyValues;
};

}  // namespace CurrencySystem
