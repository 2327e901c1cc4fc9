/*
 * Adds the staff's named levels, tables and prices to the general panel. All are read through the
 * upgrades controller at each call, so the panel holds no copy that could go stale. The two
 * classes point at each other, which is why the controller's header only declares this class while
 * this one includes that header.
 */
#pragma once

#include "game/office/employee_upgrades_controller.h"
#include "game/office/office_upgrades_ui_controller.h"

namespace ShopSystem::Office {

/// The panel of the staff: their number, speed and capacity.
class HrUpgradesUiController : public OfficeUpgradesUiController {
public:
    HrUpgradesUiController();

    int AmountLevel() const { return _upgradesController->SaveData().EmployeeAmountUpgradeCount(); }
    int SpeedLevel() const { return _upgradesController->SaveData().EmployeeSpeedUpgradeCount(); }
    int CapacityLevel() const { return _upgradesController->SaveData().EmployeeCapacityUpgradeCount(); }
    // The return types are deduced, so these three must stand above the cost functions that use
    // them.
    const auto& amountUpgrades() const { return _upgradesController->UpgradesData().AmountUpgradesData(); }
    const auto& speedUpgrades() const { return _upgradesController->UpgradesData().SpeedUpgradesData(); }
    const auto& capacityUpgrades() const {
        return _upgradesController->UpgradesData().CapacityUpgradesData();
    }
    // The price sits in the row of the level already reached: at level 2 it is read from index 2.
    // A negative price marks the last row, and a level outside the table throws.
    int AmountCost() const { return amountUpgrades().at(AmountLevel()).MoneyCost; }
    int SpeedCost() const { return speedUpgrades().at(SpeedLevel()).MoneyCost; }
    int CapacityCost() const { return capacityUpgrades().at(CapacityLevel()).MoneyCost; }

    void UpdateUI(Units::EmployeeNpcs::EmployeeUpgradeType type, bool isWithFeedback);
    void TryUpgradeAmount();
    void TryUpgradeSpeed();
    void TryUpgradeCapacity();

    void ListFields(Fields& fields) override;

private:
    UpgradeOffer Offer(std::size_t track) const override;
    void RaiseUpgrade(std::size_t track) override;
    void OnUnaffordable() override;
    void InitializeUpgrades() override;

    // Injected through ListFields. The functions above use it unchecked, so none of them may be
    // called earlier.
    Units::EmployeeNpcs::EmployeeUpgradesController* _upgradesController = nullptr;
};

}  // namespace ShopSystem::Office
