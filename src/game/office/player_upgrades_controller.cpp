/*
 * Keeps the player's speed and capacity in step with the saved levels. Upgrade and downgrade
 * events change a level in the save record first; `Recompute` then reads it back, takes the value
 * from the table and raises the matching event. The hover board overrides the speed without
 * touching the level. The listeners are in place only between `OnEnable` and `OnDisable`.
 */
#include "game/office/player_upgrades_controller.h"

#include "framework/haptics/haptic_manager.h"
#include "game/effects/particle_factory.h"
#include "game/events/game_events.h"
#include "game/office/player_upgrades_ui_controller.h"
#include "game/player/player.h"
#include "services/analytics/sdk_event_manager.h"

namespace Units::Players {
namespace {

constexpr float kHoverBoardSpeed = 24;

}  // namespace

REGISTER_TYPE(PlayerUpgradesController);

ShopSystem::Office::UpgradeOffer PlayerUpgradesController::Offer(PlayerUpgradeType type) const {
    // `LevelIn` clamps the level, which keeps the `at` calls in `OfferAt` within the tables.
    return Tables().OfferAt(type, _saveData->LevelIn(Tables(), type));
}

void PlayerUpgradesController::UpgradePlayer(PlayerUpgradeType type, bool isWithFeedback) {
    // A value that names no track changes no level, but still gets its feedback. At the last level
    // the method ends before any feedback.
    if (PlayerUpgradesSaveData::IsTrack(type)) {
        if (!_saveData->TryRaise(Tables(), type)) return;
        Recompute(type);
        if (isWithFeedback)
            TWKessit::SdkEventManager::LogUpgradeEvent("player_" + std::string(NameOf(type)),
                                                       _saveData->Level(type));
    }
    if (!isWithFeedback) return;

    TW::Kessit::Haptic::HapticManager::PurchaseHaptic();
    if (!upgradeParticleData) return;
    Node& avatar = _player->GetNode();
    _particleFactory->GetProduct(upgradeParticleData->PoolIndex).OnRelease(avatar.Position(), &avatar);
}

void PlayerUpgradesController::DowngradePlayer(PlayerUpgradeType type) {
    if (_saveData->TryLower(type)) Recompute(type);
}

void PlayerUpgradesController::InitializeUpgradesData() {
    Recompute(PlayerUpgradeType::Speed);
    Recompute(PlayerUpgradeType::Capacity);
}

void PlayerUpgradesController::HandleSpeedForHoverBoardUpdate() {
    // The flag must be set before this call. Leaving the board brings back the speed of the level
    // saved by then.
    if (_isHoverBoardActive)
        _currentSpeedValue = kHoverBoardSpeed;
    else
        Recompute(PlayerUpgradeType::Speed);
}

void PlayerUpgradesController::ListFields(Fields& fields) {
    fields.Optional("upgradeParticleData", upgradeParticleData);
    fields.Inject(_upgradesData);
    fields.Inject(_saveData);
    fields.Inject(_particleFactory);
    fields.Inject(_playerUpgradesUiController);
    fields.Inject(_player);
}

void PlayerUpgradesController::OnEnable() {
    GameEvents::OnPlayerUpgraded.Add(this, &PlayerUpgradesController::OnPlayerUpgraded);
    GameEvents::OnPlayerDowngraded.Add(this, &PlayerUpgradesController::OnPlayerDowngraded);
    GameEvents::OnPlayerUpdateHoverBoardStatus.Add(this,
                                                   &PlayerUpgradesController::OnPlayerUpdateHoverBoardStatus);
}

void PlayerUpgradesController::OnDisable() {
    GameEvents::OnPlayerUpgraded.RemoveAll(this);
    GameEvents::OnPlayerDowngraded.RemoveAll(this);
    GameEvents::OnPlayerUpdateHoverBoardStatus.RemoveAll(this);
}

// While the hover board is active, a speed upgrade is saved but neither applied nor announced.
// With speeds 5, 6 and 7, a raise from level 0 leaves 24 in force; once the board is gone, the
// speed is 6 and the event carries 1 and 2.
void PlayerUpgradesController::Recompute(PlayerUpgradeType type) {
    const int level = _saveData->LevelIn(Tables(), type);
    if (type == PlayerUpgradeType::Capacity) {
        _currentCapacityValue = Tables().CapacityList[level];
        OnCapacityValueUpdated(level, Tables().MaxLevel(type));
    } else if (!_isHoverBoardActive) {
        _currentSpeedValue = Tables().SpeedList[level];
        OnSpeedValueUpdated(level, Tables().MaxLevel(type));
    }
}

void PlayerUpgradesController::OnPlayerUpgraded(Payload payload) {
    UpgradePlayer(payload.Get<PlayerUpgradeType>(0), payload.Get<bool>(1));
    // The row reads its offer from this controller, so it is refreshed after the raise and not
    // before.
    _playerUpgradesUiController->UpdateUI(payload);
}

void PlayerUpgradesController::OnPlayerDowngraded(Payload payload) {
    DowngradePlayer(payload.Get<PlayerUpgradeType>(0));
}

void PlayerUpgradesController::OnPlayerUpdateHoverBoardStatus(Payload payload) {
    _isHoverBoardActive = payload.Get<bool>(0);
    HandleSpeedForHoverBoardUpdate();
}

}  // namespace Units::Players
