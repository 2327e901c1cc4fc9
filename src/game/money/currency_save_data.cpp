/*
 * Keeps one amount per currency, indexed by the enum's numeric value, and saves after each change.
 */
#include "game/money/currency_save_data.h"

namespace CurrencySystem {
namespace {

constexpr std::size_t kCurrencyCount = EnumNames(CurrencyType{}).size();

}  // namespace

CurrencySaveData::CurrencySaveData() {
    InitializeValuesList();
    InitializeData();
    // Whatever length InitializeData leaves, each currency gets a valid index; added entries are 0
    // and surplus ones stay.
    _currencyValues.resize(std::max(_currencyValues.size(), kCurrencyCount));
}

void CurrencySaveData::UpdateCurrency(CurrencyType type, int amount) {
    // Adding as double cannot overflow: 2147483000 + 1000 stops at 2147483647, and 50 - 80 gives
    // 0.
    SetCurrency(type, std::max(SaturatedAmount(static_cast<double>(GetCurrency(type)) + amount), 0));
}

void CurrencySaveData::SetCurrency(CurrencyType type, int amount) {
    _currencyValues[static_cast<std::size_t>(type)] = amount;
    SaveData();
}

void CurrencySaveData::ResetData() {
    InitializeValuesList();
    SaveData();
}

void CurrencySaveData::InitializeValuesList() {
    _currencyValues.assign(kCurrencyCount, 0);
}

}  // namespace CurrencySystem
