/*
 * Carries a money bundle into a pile, down as the pile sinks, out to a payment target, or to the
 * player who collects it. These stack moves share one tween handle, which is killed before a new
 * move starts. Money is requested only in TriggerReachedToTarget, so a swept or released bundle
 * pays nothing.
 */
#include "game/money/money_stack.h"

#include "engine/render/mesh_renderer.h"
#include "framework/haptics/haptic_manager.h"
#include "game/events/game_events.h"
#include "game/money/currency.h"
#include "game/stacks/stack_area.h"

namespace CurrencySystem {

REGISTER_TYPE(MoneyStack);

// Clears the link without telling the pile, so the caller must already have taken the bundle off
// it, as MoneyStackArea::ResetAllItems does.
void MoneyStack::SweepReset() {
    SetBoundStackArea(nullptr);
    DisableToPool();
}

// Hooks onto the tween held at this moment, so it has to be called after the jump into the pile
// has begun.
void MoneyStack::HideOnLanding() {
    _dtStacking.OnComplete([this] { SetShown(false); });
}

void MoneyStack::OnCollected(Node& collectorTransform) {
    // The link is already null while the pile removes the bundle.
    if (_boundStackArea) std::exchange(_boundStackArea, nullptr)->RemoveStackable(*this, false);
    // It may still be on its way into the pile, or be one that the pile keeps out of sight.
    _dtStacking.Kill();
    SetShown(true);
    CollectableItem::OnCollected(collectorTransform);
    Invoke(GameEvents::OnPlayAudio, AudioSystem::CustomAudioType::EarnMoney);
}

void MoneyStack::TriggerReachedToTarget() {
    Invoke(GameEvents::OnUpdateCurrencyRequest, CurrencyType::Money, Value());
    Invoke(GameEvents::OnPlayerMoneyCollected, Value(), BoundStackArea());
    CollectableItem::TriggerReachedToTarget();
}

void MoneyStack::AddToStack(Node& target, Vec3 localPosition, Vec3 localEuler,
                            ShopSystem::StackArea& boundStackArea) {
    SetBoundStackArea(&boundStackArea);
    const bool isOverrideRotation = boundStackArea.StackAreaData().IsOverrideStackableRotation;
    JumpTo(target, localPosition, isOverrideRotation ? localEuler : _stackData->RandomYaw());
}

void MoneyStack::ReleaseFromStack(Node& target, Vec3 localPosition) {
    SetBoundStackArea(nullptr);
    // The bundle goes back to its pool only when the jump completes, with a haptic tick and no
    // currency request.
    JumpTo(target, localPosition, _stackData->RandomYaw()).OnComplete([this] { ReleasingEnded(); });
    _stackData->Tumble(GetNode());
}

void MoneyStack::ShiftAnimation(float yOffset) {
    _dtStacking.Kill();
    _dtStacking = _stackData->Sink(GetNode(), yOffset);
}

void MoneyStack::ListFields(Fields& fields) {
    CollectableItem::ListFields(fields);
    fields("_stackData", _stackData);
}

Tween MoneyStack::JumpTo(Node& target, Vec3 localPosition, Vec3 localEuler) {
    _dtStacking.Kill();
    Node& node = GetNode();
    // The parent is set first because the rotation and the landing position are local to it.
    node.SetParent(&target);
    node.SetLocalEuler(localEuler);
    return _dtStacking = _stackData->Jump(node, localPosition);
}

void MoneyStack::ReleasingEnded() {
    TW::Kessit::Haptic::HapticManager::StackHaptic();
    DisableToPool();
}

void MoneyStack::SetShown(bool isShown) {
    GetNode().Require<MeshRenderer>().SetEnabled(isShown);
}

}  // namespace CurrencySystem
