/*
 * Couples the saved upgrade levels with the tables that give them meaning. The save record stores
 * bare numbers and holds no table; the controller passes its tables in whenever it raises, clamps
 * or reads a level for use. `OnCreate` clamps the stored levels, and the first frame works out
 * both values from them.
 */
#pragma once

#include "framework/events/payload.h"
#include "game/office/player_upgrades_so.h"
#include "game/office/upgrade_levels.h"

namespace Effects {
class ParticleFactory;
class ParticleSo;
}  // namespace Effects
namespace ShopSystem::Office {
// Only declared, because the header of this class includes the present one.
class PlayerUpgradesUiController;
}

namespace Units::Players {

class Player;

class PlayerUpgradesSaveData
    : public ShopSystem::Office::UpgradeLevels<PlayerUpgradesSaveData, PlayerUpgradeType> {
public:
    using enum PlayerUpgradeType;

    PlayerUpgradesSaveData() { InitializeData(); }

    int SpeedUpgradeCount() const { return Level(Speed); }
    int CapacityUpgradeCount() const { return Level(Capacity); }
    // These four write whatever they are given, with no table to stop them at the last level, and
    // each call saves.
    void UpgradeSpeed(int count = 1) { AddLevels(Speed, count); }
    void UpgradeCapacity(int count = 1) { AddLevels(Capacity, count); }
    void SetSpeedUpgradeCount(int count) { SetLevel(Speed, count); }
    void SetCapacityUpgradeCount(int count) { SetLevel(Capacity, count); }

    void ListFields(Fields& fields) {
        // `Slot` hands over the stored number itself, so filling it in does not pass through
        // `SetLevel` and save again.
        fields("speedUpgradeCount", Slot(Speed));
        fields("capacityUpgradeCount", Slot(Capacity));
    }
};

/// Turns the player's saved levels into a walking speed and a carrying capacity, and changes those levels.
/// Paying for an upgrade is the panel's business.
class PlayerUpgradesController : public Component {
public:
    /// The level, and the track's last level.
    Event<int, int> OnSpeedValueUpdated;
    // Raised after `_currentCapacityValue` is set, so a listener can already read the new
    // capacity.
    Event<int, int> OnCapacityValueUpdated;

    const PlayerUpgradesSO& UpgradesData() const { return *_upgradesData; }
    const PlayerUpgradesSaveData& SaveData() const { return *_saveData; }
    // Zero until first worked out, and the hover board's speed while that is active.
    float CurrentSpeedValue() const { return _currentSpeedValue; }
    int CurrentCapacityValue() const { return _currentCapacityValue; }
    ShopSystem::Office::UpgradeOffer Offer(PlayerUpgradeType type) const;

    void UpgradePlayer(PlayerUpgradeType type, bool isWithFeedback);
    void DowngradePlayer(PlayerUpgradeType type);
    void InitializeUpgradesData();
    void HandleSpeedForHoverBoardUpdate();

    void ListFields(Fields& fields) override;
    void OnCreate() override { _saveData->ClampTo(Tables()); }
    void OnEnable() override;
    void OnFirstFrame() override { InitializeUpgradesData(); }
    void OnDisable() override;

private:
    const PlayerUpgradesData& Tables() const { return _upgradesData->DataHolder; }
    void Recompute(PlayerUpgradeType type);

    void OnPlayerUpgraded(Payload payload);
    void OnPlayerDowngraded(Payload payload);
    void OnPlayerUpdateHoverBoardStatus(Payload payload);

    const Effects::ParticleSo* upgradeParticleData = nullptr;
    PlayerUpgradesSO* _upgradesData = nullptr;
    PlayerUpgradesSaveData* _saveData = nullptr;
    Effects::ParticleFactory* _particleFactory = nullptr;
    ShopSystem::Office::PlayerUpgradesUiController* _playerUpgradesUiController = nullptr;
    Player* _player = nullptr;

    float _currentSpeedValue = 0;
    int _currentCapacityValue = 0;
    // While set, `Recompute` leaves the speed alone.
    bool _isHoverBoardActive = false;
};

}  // namespace Units::Players
