/*
 * Names the fields through which the upgrade tables are filled, and switches a plain office
 * screen's canvas on and off.
 */
#include "game/office/office_data.h"

#include "engine/ui/canvas.h"

namespace ShopSystem::Office {

REGISTER_TYPE(HrUpgradesSo);
REGISTER_TYPE(PlayerUpgradesSo);

void HrUpgradesRemote::ListFields(Fields& fields) {
    // Each staff table goes with its own limit, checked against the rewards and not the prices:
    // `kTableHeadcount` admits 0 to 50.
    fields("EmployeeUpgrades", EmployeeUpgrades, kTableHeadcount);
    fields("CapacityUpgrades", CapacityUpgrades, kTableCapacity);
    fields("SpeedUpgrades", SpeedUpgrades, kTableSpeed);
}

void PlayerUpgradesSo::ListFields(Fields& fields) {
    fields("CapacityUpgrades", CapacityUpgrades);
    fields("SpeedUpgrades", SpeedUpgrades);
}

void OfficeController::OpenUpgradesUI() {
    upgradeCanvas->SetEnabled(true);
}

void OfficeController::CloseUpgradesUI() {
    upgradeCanvas->SetEnabled(false);
}

void OfficeController::ListFields(Fields& fields) {
    fields("upgradeCanvas", upgradeCanvas);
}

}  // namespace ShopSystem::Office
