/*
 * Applies currency changes to the injected save data, then announces the resulting total, not the
 * difference. Callers either use UpdateCurrency directly or raise OnUpdateCurrencyRequest with a
 * type, a float amount and optionally a UiRect*; requests are heard between OnEnable and
 * OnDisable.
 */
#include "game/money/currency_manager.h"

#include "engine/ui/ui_rect.h"
#include "game/events/game_events.h"
#include "game/money/currency_save_data.h"

namespace CurrencySystem {

REGISTER_TYPE(CurrencyManager);

int CurrencyManager::GetCurrentCurrencyValue(CurrencyType type) const {
    return _saveData->GetCurrency(type);
}

void CurrencyManager::UpdateCurrency(CurrencyType type, int amount) {
    _saveData->UpdateCurrency(type, amount);
    Invoke(GameEvents::OnCurrencyUpdated, GetCurrentCurrencyValue(type));
}

void CurrencyManager::UpdateCurrency(CurrencyType type, int amount, UiRect* iconSpawnTargetRect) {
    _saveData->UpdateCurrency(type, amount);
    Invoke(GameEvents::OnCurrencyUpdated, GetCurrentCurrencyValue(type), iconSpawnTargetRect);
}

void CurrencyManager::ListFields(Fields& fields) {
    fields.Inject(_saveData);
}

void CurrencyManager::OnEnable() {
    GameEvents::OnUpdateCurrencyRequest.Add(this, &CurrencyManager::OnUpdateCurrencyRequest);
}

void CurrencyManager::OnFirstFrame() {
    // Sends a pointer to the live list, not a copy, so a receiver that keeps it sees later
    // changes.
    Invoke(GameEvents::OnAllCurrenciesUpdated, &_saveData->CurrencyValues());
    Invoke(GameEvents::OnCurrencyUpdated, PlayerMoney());
}

void CurrencyManager::OnDisable() {
    GameEvents::OnUpdateCurrencyRequest.RemoveAll(this);
}

void CurrencyManager::OnUpdateCurrencyRequest(Payload payload) {
    const auto type = payload.Get<CurrencyType>(0);
    // Rounds up towards positive infinity: 2.1 adds 3, while -2.9 spends 2.
    const int amount = SaturatedAmount(std::ceil(payload.Get<float>(1)));
    // The number of values decides, so a rectangle passed as null still takes the longer form.
    if (payload.Size() > 2)
        UpdateCurrency(type, amount, payload.Get<UiRect*>(2));
    else
        UpdateCurrency(type, amount);
}

}  // namespace CurrencySystem
