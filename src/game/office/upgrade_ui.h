#pragma once

#include "framework/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace ShopSystem::Office {

/// One row of an office panel: the value in force, an indicator for each level, and a button with the price.
class UpgradeUI : public Component {
public:
    void AddOnClickAction(Action action);

    /// A row that has once been maxed stays so.
    void UpdateUI(std::string_view cost, std::string_view reward, bool maxed, int level);
    void SetClickable(bool canAfford);
    void SetCostText(std::string_view cost);
    void SetRewardText(std::string_view reward);

    void ListFields(Fields& fields) override;

    Button* UpgradeButton = nullptr;

private:
    Text* upgradeCostText = nullptr;
    Text* upgradeRewardText = nullptr;
    /// Stands beside the price, and goes when there is none.
    Node* costIcon = nullptr;
    std::vector<Image*> indicators;
    const Sprite* greenSprite = nullptr;
    const Sprite* normalSprite = nullptr;
    const Sprite* disabledSprite = nullptr;

    bool _isMaxed = false;
};

}  // namespace ShopSystem::Office
