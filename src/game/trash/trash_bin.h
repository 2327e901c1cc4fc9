#pragma once

#include "game/stacks/squash.h"
#include "game/stacks/stack_contracts.h"

namespace ShopSystem {

/// The look of the bin: a lid that opens for the player, and a model that dips under each item.
class TrashBin : public Component, public IStackRemover {
public:
    Node& RemoveTargetPoint() const override { return *_removeTargetPoint; }
    void RemoveTriggered() override;
    bool IsItemRemovedInLastInteraction() const { return _isItemRemovedInLastInteraction; }

    void OnInteractionStarted(Trigger&) {}
    void OnInteractionEnded(Trigger&) { _isItemRemovedInLastInteraction = false; }

    void TriggerModelCoverAnim(bool isActive);
    static Vec3 GetRotateAngle(bool isActive) { return isActive ? kZero : Vec3(180, 0, 0); }

    void ListFields(Fields& fields) override;

private:
    Node* _removeTargetPoint = nullptr;
    Node* _modelParent = nullptr;
    Node* lidTransform = nullptr;
    Vec3 _animRotation{11, 233, -22};
    Vec3 _startRotation{0, 180, 0};

    Squash _dtShake{0.2f, 0.1f};
    bool _isItemRemovedInLastInteraction = false;
};

}  // namespace ShopSystem
