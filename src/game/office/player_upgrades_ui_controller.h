/*
 * Presents the player's levels and tables to the outside and fills in the steps that the base
 * panel leaves open. It holds no levels or prices of its own: they are read through the injected
 * controller.
 */
#pragma once

#include "game/office/office_upgrades_ui_controller.h"
#include "game/office/player_upgrades_controller.h"

namespace ShopSystem::Office {

/// The panel of the player's own speed and capacity.
class PlayerUpgradesUiController : public OfficeUpgradesUiController {
public:
    PlayerUpgradesUiController();

    // The level as saved, without the clamp that `Offer` applies.
    int SpeedLevel() const { return _upgradesController->SaveData().SpeedUpgradeCount(); }
    int CapacityLevel() const { return _upgradesController->SaveData().CapacityUpgradeCount(); }
    // A reference into the data asset, not a copy; the index is the level.
    const std::vector<float>& SpeedUpgrades() const { return Tables().SpeedList; }
    const std::vector<int>& CapacityUpgrades() const { return Tables().CapacityList; }
    const std::vector<int>& SpeedUpgradeCosts() const { return Tables().SpeedCostsList; }
    const std::vector<int>& CapacityUpgradeCosts() const { return Tables().CapacityCostsList; }

    /// Refreshes the row of the `PlayerUpgradeType` that leads the payload.
    void UpdateUI(Payload payload);
    void UpgradeSpeed();
    void UpgradeCapacity();

    void ListFields(Fields& fields) override;

private:
    const Units::Players::PlayerUpgradesData& Tables() const {
        return _upgradesController->UpgradesData().DataHolder;
    }
    // Called by the base panel when it shows a row or sells an upgrade.
    UpgradeOffer Offer(std::size_t track) const override;
    void RaiseUpgrade(std::size_t track) override;

    Units::Players::PlayerUpgradesController* _upgradesController = nullptr;
};

}  // namespace ShopSystem::Office
