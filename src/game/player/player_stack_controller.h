#pragma once

#include "engine/math/curve.h"
#include "game/stacks/stack_giver.h"

namespace Units::Players {

class Player;
class PlayerStateManager;
class PlayerUpgradesController;

/// The player's side of every hand-over, the swaying tower of carried items, and the marker that says "full".
/// A fixture that both gives and takes says which it means: `static_cast<IStackCollector&>(shelf)`.
class PlayerStackController : public ShopSystem::StackGiver, public ShopSystem::IStackCollector {
public:
    Players::Player& Player() const;
    Node& StackParent() const { return *stackParent; }

    void OnPlayerTriggerEnter(IStackTransferer& transferer);
    void OnPlayerTriggerExit(IStackTransferer& transferer);
    void OnPlayerTriggerEnter(IStackCollector& collector);
    void OnPlayerTriggerExit(IStackCollector& collector);
    void OnPlayerTriggerExit(ShopSystem::IStackRemover& remover);

    void StopTransfer(IStackCollector& collector) override;
    void TriggerTransferFinished(IStackCollector& collector) override;

    /// Shows the full marker exactly when there is no room.
    void SetMax() { UpdateStackMaxedVisuals(!CheckHasCapacity()); }
    void UpdateStackMaxedVisuals(bool isActive);
    void HandleMaxedVisualCheckForStackTransfererCollision(Trigger& other, Trigger& thisCollider);

    /// A player who stands still at a sink throws everything into it.
    void HandleStackRemoverInteraction(Trigger& other, Trigger& thisCollider);
    void StartStackRemoving(ShopSystem::IStackRemover& remover);
    void StopStackRemoving() { _stackRemoverCor.Stop(); }
    bool CheckIsStackRemovingActive() const { return _stackRemoverCor.IsRunning(); }

    /// Where the item at `index` rests, from the foot of the tower.
    Vec3 CalculateOffsetData(int index) const;
    void TriggerStackHolderIdleAnimation() {}

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    bool IsRunOver(const IStackCollector& collector) const override;
    void Give(IStackCollector& collector) override;

private:
    void UpdateCarryAnimation();
    void HandleStackCollectorShaking(IStackCollector& collector);
    Routine StackRemoveHandler(ShopSystem::IStackRemover& remover);
    void OnCapacityValueUpdated(int currUpgradeCount, int maxUpgradeIndex);
    void PreventCapacityDowngradeBugs();
    /// Draws each item towards its place on the one below, for this many standard frames.
    /// Gives the top of the tower.
    Vec3 FollowChain(Vec3 foot, float frames);

    PlayerStateManager* _playerStateManager = nullptr;
    PlayerUpgradesController* _upgradesController = nullptr;
    Node* stackTarget = nullptr;
    Node* stackParent = nullptr;
    Trigger* _interactablesCollider = nullptr;
    Node* _maxedStackVisualGroup = nullptr;
    /// The follow strength over the height of the tower.
    Curve muameleEgrisi{{0, 1}};
    float followSharpness = 0.3f;
    /// The share of the player's way that the tower is left to catch up on; it rides along for the rest.
    float _sway = 1;

    RoutineHandle _stackRemoverCor;
    /// Where the foot of the tower was in the last frame.
    Vec3 _targetPos = kZero;
};

}  // namespace Units::Players
