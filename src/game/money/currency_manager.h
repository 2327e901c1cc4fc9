#pragma once

#include "framework/events/payload.h"
#include "game/money/currency.h"

namespace engine {
class UiRect;
}

namespace CurrencySystem {

class CurrencySaveData;

/// Every change of an amount passes through here, is saved, and is announced.
class CurrencyManager : public Component {
public:
    int PlayerMoney() const { return GetCurrentCurrencyValue(CurrencyType::Money); }
    int GetCurrentCurrencyValue(CurrencyType type) const;
    bool CheckHasEnoughCurrency(CurrencyType type, int amount) const {
        return GetCurrentCurrencyValue(type) >= amount;
    }

    /// A negative amount spends. Whether that can be afforded is the caller's to check.
    void UpdateCurrency(CurrencyType type, int amount);
    void UpdateCurrency(CurrencyType type, int amount, UiRect* iconSpawnTargetRect);

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void OnUpdateCurrencyRequest(Payload payload);

    CurrencySaveData* _saveData = nullptr;
};

}  // namespace CurrencySystem
