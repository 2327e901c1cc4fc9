#pragma once

#include "game/office/office_upgrades_ui_controller.h"

namespace Units::Players {
class PlayerUpgradesController;
}

namespace ShopSystem::Office {

/// The panel of the player's own speed and capacity.
class PlayerUpgradesUiController : public OfficeUpgradesUiController {
public:
    PlayerUpgradesUiController();

    /// Refreshes the row of the `PlayerUpgradeType` that leads the payload.
    void UpdateUI(Payload payload);
    void UpgradeSpeed();
    void UpgradeCapacity();

    void ListFields(Fields& fields) override;

private:
    UpgradeOffer Offer(std::size_t track) const override;
    void RaiseUpgrade(std::size_t track) override;

    Units::Players::PlayerUpgradesController* _upgradesController = nullptr;
};

}  // namespace ShopSystem::Office
