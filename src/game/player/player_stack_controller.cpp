/*
 * Runs the player's carried stack: it starts and stops hand-overs at fixtures, empties the stack
 * at a remover, keeps it within the upgraded capacity and moves the tower after the player.
 * Contact with a fixture starts the transfer, and Give then passes items on through the stack
 * area. The carry pose and the full marker are refreshed along the way. In each frame the foot of
 * the tower heads for the stack target and each item is drawn towards the one below it.
 */
#include "game/player/player_stack_controller.h"

#include "engine/physics/trigger.h"
#include "game/office/player_upgrades_controller.h"
#include "game/player/player.h"
#include "game/player/player_state_manager.h"
#include "game/shelves/shelf_stack_controller.h"
#include "game/staff/employee_stack_controller.h"

namespace Units::Players {

using ShopSystem::IStackable;
using ShopSystem::IStackRemover;
using ShopSystem::StackType;

REGISTER_TYPE(PlayerStackController);

namespace {

/// The follow strengths are shares of the gap for one frame at this rate.
constexpr float kStandardFrameRate = 60;
/// From this item up, the follow strength stays as it is.
constexpr float kCurveHeight = 10;

}  // namespace

Player& PlayerStackController::Player() const {
    return _playerStateManager->Player();
}

// Meeting fixtures

void PlayerStackController::OnPlayerTriggerEnter(IStackTransferer& transferer) {
    if (!transferer.CanTransferToPlayer()) return;
    // Comes before the capacity check, so a player who arrives full sees the marker although no
    // transfer starts.
    SetMax();
    if (!CheckHasCapacity()) return;
    transferer.StartTransfer(*this);
    // The pose changes as the transfer starts, without waiting for an item to arrive.
    if (!Player().IsCarrying()) Player().SetIsCarrying(true);
}

void PlayerStackController::OnPlayerTriggerExit(IStackTransferer& transferer) {
    transferer.StopTransfer(*this);
    UpdateStackMaxedVisuals(false);
}

void PlayerStackController::OnPlayerTriggerEnter(IStackCollector& collector) {
    // An employee's stack controller can be a collector too, but meeting one starts no transfer
    // from here.
    if (CanGiveNow(collector) && !dynamic_cast<EmployeeNpcs::EmployeeStackController*>(&collector))
        StartTransfer(collector);
}

void PlayerStackController::OnPlayerTriggerExit(IStackCollector& collector) {
    StopTransfer(collector);
    // StopTransfer sets the marker by the capacity, so hiding it has to come afterwards.
    UpdateStackMaxedVisuals(false);
}

void PlayerStackController::OnPlayerTriggerExit(IStackRemover&) {
    StopStackRemoving();
    UpdateStackMaxedVisuals(false);
}

void PlayerStackController::UpdateStackMaxedVisuals(bool isActive) {
    _maxedStackVisualGroup->SetActive(isActive);
}

void PlayerStackController::HandleMaxedVisualCheckForStackTransfererCollision(Trigger& other,
                                                                              Trigger& thisCollider) {
    const auto* transferer = other.GetNode().Get<IStackTransferer>();
    // Contacts of the player's other triggers leave the marker as it is.
    if (&thisCollider == _interactablesCollider && transferer && transferer->CanTransferToPlayer()) SetMax();
}

// Giving

bool PlayerStackController::IsRunOver(const IStackCollector& collector) const {
    return !_stackArea->CheckHasAnyItem() || !collector.CheckHasCapacity();
}

void PlayerStackController::Give(IStackCollector& collector) {
    _stackArea->TransferItem(collector.GetStackType(), collector.StackArea(), true);
    UpdateCarryAnimation();
    HandleStackCollectorShaking(collector);
}

void PlayerStackController::StopTransfer(IStackCollector& collector) {
    StackGiver::StopTransfer(collector);
    SetMax();
}

void PlayerStackController::TriggerTransferFinished(IStackCollector& collector) {
    StackGiver::TriggerTransferFinished(collector);
    UpdateCarryAnimation();
}

// Only switches the pose off, once the last item is gone. Switching it on belongs to the meeting
// with a transferer.
void PlayerStackController::UpdateCarryAnimation() {
    if (!_stackArea->CheckHasAnyItem()) Player().SetIsCarrying(false);
}

void PlayerStackController::HandleStackCollectorShaking(IStackCollector& collector) {
    ShopSystem::ShelfStackController::ShakeIfShelf(collector);
}

// Throwing away

void PlayerStackController::HandleStackRemoverInteraction(Trigger& other, Trigger& thisCollider) {
    auto* remover = other.GetNode().Get<IStackRemover>();
    if (&thisCollider != _interactablesCollider || !remover) return;
    // The test for a running removal matters when this is called repeatedly: StartStackRemoving
    // would stop the routine and begin anew, and the delay between items would not be kept.
    if (_playerStateManager->IsIdleState() && !CheckIsStackRemovingActive() && _stackArea->CheckHasAnyItem())
        StartStackRemoving(*remover);
}

void PlayerStackController::StartStackRemoving(IStackRemover& remover) {
    StopStackRemoving();
    _stackRemoverCor = StartRoutine(StackRemoveHandler(remover));
}

Routine PlayerStackController::StackRemoveHandler(IStackRemover& remover) {
    while (_stackArea->CheckHasAnyItem()) {
        const Vec3 aside = kRight * Random::Range(-0.5f, 0.5f);
        _stackArea->ReleaseItem(StackType::Any, remover.RemoveTargetPoint(), aside, true);
        remover.RemoveTriggered();
        co_await Seconds(ShopSystem::Stack::Constants::StackTransferInitialDelay);
    }
}

// The capacity

void PlayerStackController::OnCapacityValueUpdated(int /*currUpgradeCount*/, int /*maxUpgradeIndex*/) {
    // The surplus goes before the new limit is set, so that the stack fits by the time the area
    // learns its capacity.
    PreventCapacityDowngradeBugs();
    _stackArea->SetCapacity(_upgradesController->CurrentCapacityValue());
}

void PlayerStackController::PreventCapacityDowngradeBugs() {
    const int capacity = _upgradesController->CurrentCapacityValue();
    // The surplus is counted once, up front: 8 items with a capacity of 5 mean three releases, and
    // a stack that fits means none.
    for (int surplus = _stackArea->GetItemCount() - capacity; surplus > 0; --surplus)
        _stackArea->ReleaseItem(StackType::Any, Player().GetNode(), kZero, false);
}

// The tower

Vec3 PlayerStackController::CalculateOffsetData(int index) const {
    Vec3 sum = kZero;
    for (int below = 0; below < index; ++below) sum += _stackArea->Stackables().at(below)->GetOffsetData();
    return sum;
}

void PlayerStackController::OnFrame() {
    // Stored before the early return too, so that the first item picked up does not meet the whole
    // way walked with empty hands as one stride.
    const Vec3 from = std::exchange(_targetPos, stackTarget->Position());
    if (!_stackArea->CheckHasAnyItem()) {
        // It rides along on the way out only, and would otherwise drift to where floats are too coarse.
        if (from != _targetPos) stackParent->SetPosition(_targetPos);
        return;
    }

    // A slow frame is played as several standard ones, so that the tower leans alike at every frame rate.
    const float frames = Time::Delta() * kStandardFrameRate;
    // At 20 frames per second this gives three steps of one standard frame each. At 120 it gives a
    // single step worth half a frame.
    const float steps = std::max(1.f, std::round(frames));
    const Vec3 stride = (_targetPos - from) / steps;
    Vec3 foot = from;
    for (int step = 0; step < static_cast<int>(steps); ++step) {
        foot += stride;
        // The parent moves first, because FollowChain starts from the positions that this leaves.
        // With a sway of 0.25 it covers 0.75 of the stride, and with 1 it stays put.
        stackParent->SetPosition(stackParent->Position() + stride * (1 - _sway));
        _maxedStackVisualGroup->SetPosition(FollowChain(foot, frames / steps));
    }
}

Vec3 PlayerStackController::FollowChain(Vec3 foot, float frames) {
    Vec3 target = foot;
    float index = 0;
    for (const IStackable* item : _stackArea->Stackables()) {
        const float strength = followSharpness * muameleEgrisi.Evaluate(Clamp01(index++ / kCurveHeight));
        // What remains of the gap shrinks as a power of the time: a strength of 0.3 over half a
        // frame closes about 0.16, and two such halves close 0.3 again. At zero frames the share
        // is 0 and nothing moves.
        const float share = 1 - std::pow(1 - Clamp01(strength), frames);
        const Vec3 position = Lerp(item->Transform().Position(), target, share);
        item->Transform().SetPosition(position);
        // Builds on where the item is now, not on where it should rest, so the lag adds up towards
        // the top.
        target = position + item->GetOffsetData();
    }
    return target;
}

// Lifecycle

void PlayerStackController::ListFields(Fields& fields) {
    StackGiver::ListFields(fields);
    fields.Inject(_playerStateManager);
    fields.Inject(_upgradesController);
    fields("stackTarget", stackTarget);
    fields("stackParent", stackParent);
    fields("_interactablesCollider", _interactablesCollider);
    fields("_maxedStackVisualGroup", _maxedStackVisualGroup);
    fields("muameleEgrisi", muameleEgrisi);
    fields("followSharpness", followSharpness);
    fields("_sway", _sway);
}

void PlayerStackController::OnCreate() {
    OnStackCollectionTransferCompletedEvent.Add(this, &PlayerStackController::SetMax);
}

void PlayerStackController::OnEnable() {
    _upgradesController->OnCapacityValueUpdated.Add(this, &PlayerStackController::OnCapacityValueUpdated);
}

void PlayerStackController::OnFirstFrame() {
    UpdateStackMaxedVisuals(false);
    // The tower can trail the player only if it does not hang from them.
    stackParent->SetParent(nullptr, Keep::LocalPose);
    // Without this, the first stride would run from the origin to the player.
    _targetPos = stackTarget->Position();
}

void PlayerStackController::OnDisable() {
    _upgradesController->OnCapacityValueUpdated.RemoveAll(this);
}

}  // namespace Units::Players
