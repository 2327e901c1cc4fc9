/*
 * Moves pooled items into and out of stacks. Joining and leaving both hang the item under a new
 * node through Rehang, which kills its running tweens, so a turn or tumble has to be started after
 * the jump or it would be killed too. A released item jumps to its landing point, rests briefly
 * and then goes to its pool through the subclass's ReturnToPool.
 */
#include "game/products/jumping_item.h"

#include "framework/utilities/general_utilities.h"
#include "game/stacks/stack_area.h"

namespace ShopSystem {
namespace {

constexpr float kTurnDuration = 0.15f;
constexpr RealSeconds kRestBeforePooling{0.25f};

}  // namespace

void JumpingItem::AddToStack(Node& target, Vec3 localPosition, Vec3 localEuler, StackArea& boundStackArea) {
    _boundStackArea = &boundStackArea;
    TriggerJumpAnimation(target, localPosition);
    HandleStackingRotation(*this, boundStackArea.StackAreaData().IsOverrideStackableRotation, localEuler);
}

void JumpingItem::ReleaseFromStack(Node& target, Vec3 localPosition) {
    _boundStackArea = nullptr;
    TriggerJumpAnimation(target, localPosition).OnComplete([this] { DisableToPool(); });
    ResetRotationToMinMaxRandomize();
    TriggerReleasingRandomRotation();
}

void JumpingItem::ShiftAnimation(float yOffset) {
    // A jump still under way is cut short and the sinking takes over, while a turn begun in
    // AddToStack is a separate tween and goes on.
    _dtStacking.Kill();
    _dtStacking = _stackableData->Sink(GetNode(), yOffset);
}

void JumpingItem::DisableToPool() {
    // Further calls during the rest are ignored, so the wait is neither restarted nor doubled.
    if (!_pendingReturn.IsRunning()) _pendingReturn = ReturnToPoolSoon();
}

Task JumpingItem::ReturnToPoolSoon() {
    co_await kRestBeforePooling;
    ReturnToPool();
}

void JumpingItem::OnSentPool(bool isInit) {
    // The pool may hand it out again in this very frame, and nothing of its last use may reach into the next.
    KillTweens(GetNode());
    // An item pooled directly through ReturnToPool may still have a delayed return waiting, which
    // would otherwise pool it again in the middle of its next use.
    _pendingReturn.Stop();
    FactoryProduct::OnSentPool(isInit);
    GetNode().SetLocalRotation(kNoRotation);
    GetNode().SetLocalScale(kOne);
}

Tween JumpingItem::TriggerJumpAnimation(Node& parent, Vec3 localPosition) {
    Rehang(*this, parent);
    return _dtStacking = _stackableData->Jump(GetNode(), localPosition);
}

void JumpingItem::ResetRotationToMinMaxRandomize() {
    GetNode().SetLocalEuler(_stackableData->RandomYaw());
}

void JumpingItem::TriggerReleasingRandomRotation() {
    _stackableData->Tumble(GetNode());
}

void JumpingItem::ListFields(Fields& fields) {
    fields("_stackableData", _stackableData);
}

void Rehang(IStackable& item, Node& holder) {
    Node& node = item.Transform();
    // Killed before the parent changes, because a local tween aimed at a place under the old
    // holder would lead somewhere else under the new one.
    KillTweens(node);
    node.SetParent(&holder);
    // Keeping its size in the world would freeze into it whatever squash its old or new holder is in.
    node.SetLocalScale(kOne);
}

void HandleStackingRotation(IStackable& item, bool isOverrideRotation, Vec3 localEuler) {
    const Vec3 euler = isOverrideRotation ? localEuler : item.StackData().RandomYaw();
    item.Transform()
        .TweenLocalRotation(RotationHelper::GetArrangedAngle(euler), kTurnDuration)
        .SetEase(Ease::Linear);
}

Vec3 RotationHelper::GetArrangedAngle(Vec3 euler) {
    return GeneralUtilities::Utilities::GetArrangedAngle(euler);
}

}  // namespace ShopSystem
