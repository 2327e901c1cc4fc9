/*
 * Draws one upgrade row from finished texts and flags, and passes button clicks to the registered
 * actions. `UpdateUI` has to come before `SetClickable`, which picks the sprite by the maxed flag
 * that the former sets.
 */
#include "game/office/upgrade_ui.h"

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ShopSystem::Office {

REGISTER_TYPE(UpgradeUI);

void UpgradeUI::AddOnClickAction(Action action) {
    if (action) UpgradeButton->OnClick.Add(this, action);
}

void UpgradeUI::UpdateUI(std::string_view cost, std::string_view reward, bool maxed, int level) {
    if (maxed) {
        _isMaxed = true;
        UpgradeButton->SetEnabled(false);
        UpgradeButton->GetImage()->SetSprite(disabledSprite);
        if (costIcon) costIcon->SetActive(false);
    }
    // At level 3 the first three indicators turn green; a level above their number stops at the
    // last.
    for (int i = 0; i < level && i < std::ssize(indicators); ++i) indicators[i]->SetSprite(greenSprite);
    SetCostText(maxed ? "MAX" : cost);
    SetRewardText(reward);
}

void UpgradeUI::SetClickable(bool canAfford) {
    UpgradeButton->SetInteractable(canAfford);
    // A maxed row has a negative price and so counts as affordable; the flag keeps its sprite
    // disabled.
    UpgradeButton->GetImage()->SetSprite(canAfford && !_isMaxed ? normalSprite : disabledSprite);
}

void UpgradeUI::SetCostText(std::string_view cost) {
    upgradeCostText->SetText(cost);
}

void UpgradeUI::SetRewardText(std::string_view reward) {
    upgradeRewardText->SetText(reward);
}

void UpgradeUI::ListFields(Fields& fields) {
    fields("UpgradeButton", UpgradeButton);
    fields("upgradeCostText", upgradeCostText);
    fields("upgradeRewardText", upgradeRewardText);
    fields.Optional("costIcon", costIcon);
    fields("indicators", indicators);
    fields("greenSprite", greenSprite);
    fields("normalSprite", normalSprite);
    fields("disabledSprite", disabledSprite);
}

}  // namespace ShopSystem::Office
