/*
 * Shows the latest announced amount as short text. While enabled it listens to two events: one
 * brings the whole list of amounts at the start, the other a single new total, and both end in
 * SetMoneyText.
 */
#include "game/money/currency_ui_controller.h"

#include "engine/ui/text.h"
#include "game/events/game_events.h"
#include "game/money/formatters.h"

namespace CurrencySystem {

REGISTER_TYPE(CurrencyUiController);

void CurrencyUiController::SetMoneyText(int money) {
    moneyText->SetText(MoneyFormatter::FormatMoney(money));
}

void CurrencyUiController::ListFields(Fields& fields) {
    fields("moneyText", moneyText);
}

void CurrencyUiController::OnEnable() {
    GameEvents::OnCurrencyUpdated.Add(this, &CurrencyUiController::UpdateMoneyText);
    GameEvents::OnAllCurrenciesUpdated.Add(this, &CurrencyUiController::UpdateCurrencyOnStart);
}

void CurrencyUiController::OnDisable() {
    GameEvents::OnCurrencyUpdated.RemoveAll(this);
    GameEvents::OnAllCurrenciesUpdated.RemoveAll(this);
}

void CurrencyUiController::UpdateMoneyText(Payload payload) {
    SetMoneyText(payload.Get<int>(0));
}

void CurrencyUiController::UpdateCurrencyOnStart(Payload payload) {
    // Money has enum value 0, so it is the first entry; the list must not be empty.
    SetMoneyText(payload.Get<const std::vector<int>*>(0)->front());
}

}  // namespace CurrencySystem
