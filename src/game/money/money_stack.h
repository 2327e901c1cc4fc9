#pragma once

#include "game/collectables/collectable_item.h"
#include "game/stacks/stack_contracts.h"

namespace CurrencySystem {

/// A bundle of money. One from a pile is credited when it reaches the player; one that is released is only
/// the picture of a payment.
class MoneyStack : public CollectableSystem::CollectableItem, public ShopSystem::IStackable {
public:
    float Value() const { return static_cast<float>(_value); }
    void InitializeValue(int value) { _value = value; }
    void UpdateValue(int changeAmount) { _value = std::max(0, _value + changeAmount); }
    /// Returns it to its pool at once, uncredited.
    void SweepReset();
    /// Once it has reached its pile it is no longer drawn, until it is collected or next leaves its pool.
    void HideOnLanding();

    void OnCollected(Node& collectorTransform) override;
    void TriggerReachedToTarget() override;

    Node& Transform() const override { return GetNode(); }
    const ShopSystem::StackDataSo& StackData() const override { return *_stackData; }
    ShopSystem::StackArea* BoundStackArea() const override { return _boundStackArea; }
    void SetBoundStackArea(ShopSystem::StackArea* area) override { _boundStackArea = area; }
    void AddToStack(Node& target, Vec3 localPosition, Vec3 localEuler,
                    ShopSystem::StackArea& boundStackArea) override;
    void ReleaseFromStack(Node& target, Vec3 localPosition) override;
    void ShiftAnimation(float yOffset) override;
    void DisableToPool() override { CollectableItem::DisableToPool(); }

    void ListFields(Fields& fields) override;
    void OnEnable() override { SetShown(true); }

private:
    Tween JumpTo(Node& target, Vec3 localPosition, Vec3 localEuler);
    void ReleasingEnded();
    void SetShown(bool isShown);

    const ShopSystem::StackDataSo* _stackData = nullptr;
    ShopSystem::StackArea* _boundStackArea = nullptr;
    Tween _dtStacking;
    int _value = 0;
};

}  // namespace CurrencySystem
