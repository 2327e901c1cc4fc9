#pragma once

#include "framework/factories/factory_product.h"
#include "game/stacks/stack_contracts.h"

namespace ShopSystem {

/// What plants and garbage share: a pooled item that jumps into stacks and tumbles out of them.
class JumpingItem : public FactorySystem::FactoryProduct, public IStackable {
public:
    Node& Transform() const override { return GetNode(); }
    const StackDataSo& StackData() const override { return *_stackableData; }
    StackArea* BoundStackArea() const override { return _boundStackArea; }
    void SetBoundStackArea(StackArea* area) override { _boundStackArea = area; }

    void AddToStack(Node& target, Vec3 localPosition, Vec3 localEuler, StackArea& boundStackArea) override;
    void ReleaseFromStack(Node& target, Vec3 localPosition) override;
    void ShiftAnimation(float yOffset) override;
    /// Returns it to its pool a moment later, in real time.
    void DisableToPool() override;
    /// Returns it to its pool at once.
    virtual void ReturnToPool() = 0;

    void OnSentPool(bool isInit) override;
    void ListFields(Fields& fields) override;

private:
    Tween TriggerJumpAnimation(Node& parent, Vec3 localPosition);
    void ResetRotationToMinMaxRandomize();
    void TriggerReleasingRandomRotation();
    Task ReturnToPoolSoon();

    const StackDataSo* _stackableData = nullptr;
    StackArea* _boundStackArea = nullptr;
    Tween _dtStacking;
    Task _pendingReturn;
};

/// Hangs an item under a new holder where it stands, at its true size and with nothing moving it any more.
void Rehang(IStackable& item, Node& holder);

/// Turns an item that joins a stack to `localEuler`, or without the override to a random yaw.
void HandleStackingRotation(IStackable& item, bool isOverrideRotation, Vec3 localEuler);

struct RotationHelper {
    /// Angles above 180 degrees become negative ones.
    static Vec3 GetArrangedAngle(Vec3 euler);
};

}  // namespace ShopSystem
