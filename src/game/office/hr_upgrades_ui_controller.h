#pragma once

#include "game/office/hr_upgrade_so.h"
#include "game/office/office_upgrades_ui_controller.h"

namespace Units::EmployeeNpcs {
class EmployeeUpgradesController;
}

namespace ShopSystem::Office {

/// The panel of the staff: their number, speed and capacity.
class HrUpgradesUiController : public OfficeUpgradesUiController {
public:
    HrUpgradesUiController();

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

    Units::EmployeeNpcs::EmployeeUpgradesController* _upgradesController = nullptr;
};

}  // namespace ShopSystem::Office
