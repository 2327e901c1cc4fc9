#pragma once

#include "game/office/upgrade_data.h"
#include "services/remote/remote_info_so.h"

namespace engine {
class Canvas;
}

namespace ShopSystem::Office {

struct HrUpgradesRemote : TW::Kessit::RemoteInfo {
    void ListFields(Fields& fields);

    std::vector<IntUpgradeData> EmployeeUpgrades;
    std::vector<IntUpgradeData> CapacityUpgrades;
    std::vector<FloatUpgradeData> SpeedUpgrades;
};

/// The staff's tables as the backend sends them. Those in force are `HrUpgradeSo`.
class HrUpgradesSo : public TW::Kessit::RemoteInfoSO<HrUpgradesRemote> {};

/// The player's tables in the form of rows. Those in force are `PlayerUpgradesSO`.
class PlayerUpgradesSo : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    std::vector<IntUpgradeData> CapacityUpgrades;
    std::vector<FloatUpgradeData> SpeedUpgrades;
};

/// The base of an office screen that appears and goes without sliding.
class OfficeController : public Component {
public:
    virtual void OpenUpgradesUI();
    virtual void CloseUpgradesUI();

    void ListFields(Fields& fields) override;

protected:
    OfficeController() = default;

private:
    Canvas* upgradeCanvas = nullptr;
};

}  // namespace ShopSystem::Office
