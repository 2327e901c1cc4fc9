#pragma once

#include "game/office/upgrade_data.h"
#include "services/remote/remote_info_so.h"

namespace Units::Players {

enum class PlayerUpgradeType { Speed, Capacity };

constexpr auto EnumNames(PlayerUpgradeType) {
    return std::array{"Speed", "Capacity"};
}

/// By level: the value in force, and the price of the next upgrade, which is negative at the last level.
struct PlayerUpgradesData : TW::Kessit::RemoteInfo {
    int MaxLevel(PlayerUpgradeType type) const;
    ShopSystem::Office::UpgradeOffer OfferAt(PlayerUpgradeType type, int level) const;

    void ListFields(Fields& fields);

    std::vector<float> SpeedList;
    std::vector<int> SpeedCostsList;
    std::vector<int> CapacityList;
    std::vector<int> CapacityCostsList;
};

/// The player's upgrade tables. Those in force are `DataHolder`: the remote payload does not replace them.
class PlayerUpgradesSO : public TW::Kessit::RemoteInfoSO<PlayerUpgradesData> {
public:
    void ListFields(Fields& fields) override;

    PlayerUpgradesData DataHolder;
};

}  // namespace Units::Players
