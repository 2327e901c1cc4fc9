/*
 * Declares a component that keeps one text element up to date from currency events while it is
 * enabled.
 */
#pragma once

#include "framework/events/payload.h"
#include "framework/prelude.h"

namespace engine {
class Text;
}

namespace CurrencySystem {

/// The money counter on the screen.
class CurrencyUiController : public Component {
public:
    void SetMoneyText(int money);

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateMoneyText(Payload payload);
    void UpdateCurrencyOnStart(Payload payload);

    // Bound through ListFields; it must be set before the first amount arrives.
    Text* moneyText = nullptr;
};

}  // namespace CurrencySystem
