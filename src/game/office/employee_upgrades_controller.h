/*
 * Keeps the staff's levels and the controller that puts them to work. The save data holds just one
 * count for each track, the tables say what a count is worth, and the controller caches the
 * result. Levels are fitted to the tables on creation and first turned into values on the first
 * frame, so the current values read 0 until then.
 */
#pragma once

#include "game/office/hr_upgrade_so.h"
#include "game/office/upgrade_levels.h"

namespace CameraSystem {
class CameraController;
}
namespace Effects {
class ParticleFactory;
class ParticleSo;
}  // namespace Effects
namespace ShopSystem::Office {
class HrUpgradesUiController;
}

namespace Units::EmployeeNpcs {

class EmployeeController;

// Gives names to the levels that the base keeps by EmployeeUpgradeType.
class HrUpgradesSavaData : public ShopSystem::Office::UpgradeLevels<HrUpgradesSavaData, EmployeeUpgradeType> {
public:
    using enum EmployeeUpgradeType;

    HrUpgradesSavaData() { InitializeData(); }

    int EmployeeAmountUpgradeCount() const { return Level(Amount); }
    int EmployeeSpeedUpgradeCount() const { return Level(Speed); }
    int EmployeeCapacityUpgradeCount() const { return Level(Capacity); }
    // This and the setters below change the count alone: nothing is recomputed or announced, and
    // no table is passed to check the count against. UpgradeEmployees does both.
    void UpgradeAmount(int count = 1) { AddLevels(Amount, count); }
    void UpgradeSpeed(int count = 1) { AddLevels(Speed, count); }
    void UpgradeCapacity(int count = 1) { AddLevels(Capacity, count); }
    void SetSpeedUpgradeCount(int count) { SetLevel(Speed, count); }
    void SetCapacityUpgradeCount(int count) { SetLevel(Capacity, count); }

    void ListFields(Fields& fields) {
        // These strings identify the saved counts, so a renamed one would no longer match what was
        // stored before.
        fields("employeeAmountUpgradeCount", Slot(Amount));
        fields("employeeSpeedUpgradeCount", Slot(Speed));
        fields("employeeCapacityUpgradeCount", Slot(Capacity));
    }
};

/// Applies the staff's saved levels to the crew, and changes those levels. Paying for an upgrade is the
/// panel's business.
class EmployeeUpgradesController : public Component {
public:
    const HrUpgradeSo& UpgradesData() const { return *_upgradesData; }
    const HrUpgradesSavaData& SaveData() const { return *_saveData; }
    // Amount and capacity are whole numbers inside and become floats here, so that all three
    // values are read alike.
    float CurrentEmployeeAmount() const { return static_cast<float>(_currentEmployeeAmount); }
    float CurrentEmployeeSpeed() const { return _currentEmployeeSpeed; }
    float CurrentEmployeeCapacity() const { return static_cast<float>(_currentEmployeeCapacity); }
    ShopSystem::Office::UpgradeOffer Offer(EmployeeUpgradeType type) const;

    void UpgradeEmployees(EmployeeUpgradeType type, bool isWithFeedback);
    void DowngradeEmployees(EmployeeUpgradeType type);
    void InitializeUpgradesData();
    void SpawnUpgradeParticle();

    void ListFields(Fields& fields) override;
    // Must come before the first Recompute. With five rows the highest index is 4, and the tables
    // throw when asked for a saved 6.
    void OnCreate() override { _saveData->ClampTo(*_upgradesData); }
    void OnEnable() override;
    void OnFirstFrame() override { InitializeUpgradesData(); }
    void OnDisable() override;

private:
    void Recompute(EmployeeUpgradeType type);

    void OnEmployeeUpgraded(EmployeeUpgradeType type, bool withFeedback);
    void OnEmployeeDowngraded(EmployeeUpgradeType type) { DowngradeEmployees(type); }

    // May stay null, in which case SpawnUpgradeParticle does nothing.
    const Effects::ParticleSo* upgradeParticleData = nullptr;
    HrUpgradeSo* _upgradesData = nullptr;
    HrUpgradesSavaData* _saveData = nullptr;
    Effects::ParticleFactory* _particleFactory = nullptr;
    ShopSystem::Office::HrUpgradesUiController* _hrUpgradesUiController = nullptr;
    EmployeeController* _employeeController = nullptr;
    CameraSystem::CameraController* _cameraController = nullptr;

    // Results of the latest Recompute. They are not listed as fields, since the levels and tables
    // suffice to work them out again.
    int _currentEmployeeAmount = 0;
    float _currentEmployeeSpeed = 0;
    int _currentEmployeeCapacity = 0;
};

}  // namespace Units::EmployeeNpcs
