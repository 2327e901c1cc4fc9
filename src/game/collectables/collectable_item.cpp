/*
 * Takes a collectable from pickup back to its pool. `OnCollected` sets the target and starts a
 * leap; when that ends, a delayed shrink begins and opens the chase, which `HandleTargetFollow`
 * advances by one frame per call. On arrival the item announces its dismissal and returns to the
 * factory, and `OnSentPool` clears the motion state for the next use.
 */
#include "game/collectables/collectable_item.h"

#include "framework/haptics/haptic_manager.h"
#include "framework/utilities/general_constants.h"
#include "game/events/game_events.h"

namespace CollectableSystem {
namespace {

using TW::Kessit::Haptic::HapticManager;

constexpr float kArrivalDistance = 0.5f;

float Within(float range) {
    return Random::Range(-range, range);
}

}  // namespace

REGISTER_TYPE(CollectableItem);
REGISTER_TYPE(CollectableFactory);

void CollectableItem::OnCollected(Node& collectorTransform) {
    SetTargetTransform(&collectorTransform);
    Invoke(GameEvents::OnCollectableCollected, this);
    HapticManager::Haptic(GeneralConstants::Constants::CollectableTriggeredHapticType);

    const CollectableDataSO& data = CollectableData();
    const float sideways = Within(data.initialJumpHorMovementRandomizer);
    const float forwards = Within(data.initialJumpHorMovementRandomizer);
    const float height = data.initialJumpHeight * Random::Range(data.initialJumpMinHeightRandomizer,
                                                                data.initialJumpMaxHeightRandomizer);
    // One random angle fills all three axes.
    const Vec3 tumble(Within(data.initialJumpRotationFactor));

    Node& node = GetNode();
    const Vec3 peak = node.Position() + Vec3(sideways, height, forwards);
    Sequence(node)
        .Insert(0, node.TweenPosition(peak, data.initialJumpDuration).SetEase(data.initialJumpEase))
        .Insert(0, node.TweenRotation(tumble, data.initialJumpDuration).SetEase(data.initialJumpEase))
        .OnComplete([this] { TriggerInitialLaunchAnimationFinished(); });
}

// The chase is enabled by the start of the shrink, after its delay, so item and target cannot
// close in while the delay lasts.
void CollectableItem::TriggerInitialLaunchAnimationFinished() {
    const CollectableDataSO& data = CollectableData();
    GetNode()
        .TweenScale(data.followScaleTargetSize, data.followScaleDownDuration)
        .SetEase(Ease::InBack)
        .SetDelay(data.followMovementDelay)
        .OnStart([this] { _canFollowTarget = true; });
}

void CollectableItem::HandleTargetFollow() {
    if (!_canFollowTarget || !_targetTransform) return;
    Node& node = GetNode();
    const Vec3 position = node.Position();
    // The aim is one unit above the target's origin.
    const Vec3 target = _targetTransform->Position() + kUp;
    // Checked before turning, so the direction below is never a zero vector.
    if (glm::distance(position, target) <= kArrivalDistance) return TriggerReachedToTarget();

    // The clamp keeps a long frame from turning too far: at speed 12, a frame of 0.02 s gives
    // 0.24, while 0.1 s would give 1.2 and is cut to 1.
    const float turn = Clamp01(CollectableData().followRotationSpeed * Time::Delta());
    node.SetRotation(Slerp(node.Rotation(), LookRotation(target - position), turn));
    node.SetPosition(MoveTowards(position, target, CollectableData().followSpeed * Time::Delta()));
}

void CollectableItem::TriggerReachedToTarget() {
    // Listeners hear of the dismissal while the item still has its target and is not yet back in
    // the pool.
    Invoke(GameEvents::OnCollectableDismissed, this);
    SetTargetTransform(nullptr);
    HapticManager::Haptic(GeneralConstants::Constants::CollectableCollectedHapticType);
    DisableToPool();
}

void CollectableItem::DisableToPool() {
    _factory->AddToPool(*this);
}

void CollectableItem::OnSentPool(bool isInit) {
    FactoryProduct::OnSentPool(isInit);
    // The shrink may still be running on arrival. Its tween has to go before the scale is
    // restored, or it would go on shrinking a pooled item.
    KillTweens(GetNode());
    GetNode().SetLocalScale(kOne);
    _canFollowTarget = false;
}

void CollectableItem::OnRelease(Vec3 position, Node* parent) {
    GetNode().SetLocalScale(kOne);
    FactoryProduct::OnRelease(position, parent);
}

void CollectableItem::ListFields(Fields& fields) {
    fields("_collectableData", _collectableData);
    fields.Inject(_factory);
}

}  // namespace CollectableSystem
