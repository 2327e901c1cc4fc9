/*
 * Turns the staff's saved levels into the values in force. An upgrade event raises a level, the
 * matching table row is read again, and the new value is stored and announced before the panel
 * redraws its row. A downgrade recomputes in the same way, but without feedback. On the first
 * frame all three tracks are recomputed, so that the saved levels take effect.
 */
#include "game/office/employee_upgrades_controller.h"

#include "framework/haptics/haptic_manager.h"
#include "game/camera/camera_controller.h"
#include "game/effects/particle_factory.h"
#include "game/events/game_events.h"
#include "game/office/hr_upgrades_ui_controller.h"
#include "game/staff/employee_controller.h"
#include "game/staff/employee_npc.h"
#include "services/analytics/sdk_event_manager.h"

namespace Units::EmployeeNpcs {
namespace {

constexpr float kEmployeeShownFor = 2.2f;

}  // namespace

using enum EmployeeUpgradeType;

REGISTER_TYPE(EmployeeUpgradesController);

ShopSystem::Office::UpgradeOffer EmployeeUpgradesController::Offer(EmployeeUpgradeType type) const {
    return _upgradesData->OfferAt(type, _saveData->LevelIn(*_upgradesData, type));
}

void EmployeeUpgradesController::UpgradeEmployees(EmployeeUpgradeType type, bool isWithFeedback) {
    // A type that is not a track raises nothing, yet still gets the camera and haptic feedback if
    // asked for.
    if (HrUpgradesSavaData::IsTrack(type)) {
        // A refused raise leaves here, before anything is recomputed, logged or shown.
        if (!_saveData->TryRaise(*_upgradesData, type)) return;
        Recompute(type);
        // Logged after the raise, so the level sent is the one just reached.
        if (isWithFeedback)
            TWKessit::SdkEventManager::LogUpgradeEvent("employee_" + std::string(NameOf(type)),
                                                       _saveData->Level(type));
        // Amount has had its own call, GenerateEmployees, inside Recompute.
        if (type != Amount) _employeeController->UpdateAllNpc();
    }
    if (!isWithFeedback) return;

    // The camera goes to whichever employee is picked at random, not necessarily one just hired.
    // With nobody to show, only the haptic plays.
    if (EmployeeNpc* newest = _employeeController->GetRandomEmployee())
        _cameraController->CameraTransition(&newest->GetNode(), kEmployeeShownFor);
    TW::Kessit::Haptic::HapticManager::PurchaseHaptic();
}

void EmployeeUpgradesController::DowngradeEmployees(EmployeeUpgradeType type) {
    if (_saveData->TryLower(type)) Recompute(type);
}

void EmployeeUpgradesController::InitializeUpgradesData() {
    // Each pass also announces its value, so a listener that subscribes after the first frame
    // misses this round.
    for (const EmployeeUpgradeType type : {Amount, Speed, Capacity}) Recompute(type);
}

void EmployeeUpgradesController::SpawnUpgradeParticle() {
    if (!upgradeParticleData) return;
    _particleFactory->GetProduct(upgradeParticleData->PoolIndex)
        .OnRelease(GetNode().Position() + kUp, &GetNode());
}

void EmployeeUpgradesController::ListFields(Fields& fields) {
    fields.Optional("upgradeParticleData", upgradeParticleData);
    fields.Inject(_upgradesData);
    fields.Inject(_saveData);
    fields.Inject(_particleFactory);
    fields.Inject(_hrUpgradesUiController);
    fields.Inject(_employeeController);
    fields.Inject(_cameraController);
}

void EmployeeUpgradesController::OnEnable() {
    // Upgrades reach this controller by event, so while it is disabled a purchase announced by the
    // panel changes no level here.
    GameEvents::OnEmployeeUpgraded.Add(this, &EmployeeUpgradesController::OnEmployeeUpgraded);
    GameEvents::OnEmployeeDowngraded.Add(this, &EmployeeUpgradesController::OnEmployeeDowngraded);
}

void EmployeeUpgradesController::OnDisable() {
    GameEvents::OnEmployeeUpgraded.RemoveAll(this);
    GameEvents::OnEmployeeDowngraded.RemoveAll(this);
}

// The level is the row's index: level 2 reads the third row. Its reward replaces the current value
// instead of being added to it, so repeating the call does not pile up.
void EmployeeUpgradesController::Recompute(EmployeeUpgradeType type) {
    const int level = _saveData->LevelIn(*_upgradesData, type);
    switch (type) {
        case Amount:
            _currentEmployeeAmount = _upgradesData->GetEmployeeAmountData(level).Reward;
            // The target must be set before GenerateEmployees, which takes no number of its own.
            _employeeController->TargetEmployeeAmount = _currentEmployeeAmount;
            _employeeController->GenerateEmployees();
            GameEvents::OnEmployeeAmountUpdated(_currentEmployeeAmount);
            break;
        case Speed:
            _currentEmployeeSpeed = _upgradesData->GetEmployeeSpeedData(level).Reward;
            GameEvents::OnEmployeeSpeedUpdated(_currentEmployeeSpeed);
            break;
        case Capacity:
            _currentEmployeeCapacity = _upgradesData->GetEmployeeCapacityData(level).Reward;
            GameEvents::OnEmployeeCapacityUpdated(_currentEmployeeCapacity);
            break;
    }
}

void EmployeeUpgradesController::OnEmployeeUpgraded(EmployeeUpgradeType type, bool withFeedback) {
    UpgradeEmployees(type, withFeedback);
    // Comes after the upgrade so that the row shows the new level. It also runs when the raise was
    // refused, which merely redraws the row.
    _hrUpgradesUiController->UpdateUI(type, false);
}

}  // namespace Units::EmployeeNpcs
