#pragma once

#include <map>

#include "game/interaction/interactor.h"
#include "game/stacks/stack_area.h"

namespace CurrencySystem {

/// A pile of money. It hands all its bundles to the player who walks in, and those that follow about once a
/// second while the player stays. It holds any number, but stops growing before it hides the people behind
/// it.
class MoneyStackArea : public ShopSystem::StackArea, public InteractableSystem::IInteractable {
public:
    const ShopSystem::DataPointedStackAreaDataSO& StackAreaDataDP() const;
    float GetCurrentSumMoneyValue() const;

    void SetCapacity(int amount) override;
    /// Returns the bundles to their pool at once, uncredited.
    void ResetAllItems() override;

    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void OnFrame() override;

protected:
    void AddStackableToStack(ShopSystem::IStackable& stackable) override;

private:
    static constexpr float _checkDelay = 1;
    static constexpr int kShownLayers = 12;

    void InitializeStackPoints();
    void TransferMoney();

    std::map<ShopSystem::StackDataPointedKey, ShopSystem::StackDataPointedValue> _stackDataPoints;
    /// Set while the player stands in the pile.
    Node* _playerInteractorTransform = nullptr;
    double _lastCheck = 0;
};

}  // namespace CurrencySystem
