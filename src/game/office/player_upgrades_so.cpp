/*
 * Answers what a level of a track is worth and what the next one costs, and refuses tables that
 * could not answer for every level.
 */
#include "game/office/player_upgrades_so.h"

namespace Units::Players {

REGISTER_TYPE(PlayerUpgradesSO);

int PlayerUpgradesData::MaxLevel(PlayerUpgradeType type) const {
    // An empty table would give -1, which `std::clamp` from 0 does not allow;
    // `PlayerUpgradesSO::ListFields` rejects one.
    return static_cast<int>(type == PlayerUpgradeType::Speed ? SpeedList.size() : CapacityList.size()) - 1;
}

ShopSystem::Office::UpgradeOffer PlayerUpgradesData::OfferAt(PlayerUpgradeType type, int level) const {
    if (type == PlayerUpgradeType::Speed) return {level, SpeedCostsList.at(level), SpeedList.at(level)};
    return {level, CapacityCostsList.at(level), static_cast<float>(CapacityList.at(level))};
}

void PlayerUpgradesData::ListFields(Fields& fields) {
    fields("SpeedList", SpeedList, ShopSystem::Office::kTableSpeed);
    fields("SpeedCostsList", SpeedCostsList);
    fields("CapacityList", CapacityList, ShopSystem::Office::kTableCapacity);
    fields("CapacityCostsList", CapacityCostsList);
}

void PlayerUpgradesSO::ListFields(Fields& fields) {
    RemoteInfoSO::ListFields(fields);
    fields.Required("DataHolder", DataHolder);

    // With three levels, prices of 100, 250 and -1 pass: the third belongs to the last level and
    // marks the track as maxed. Prices beyond the last level are let through.
    const auto endsWell = [](std::size_t levels, const std::vector<int>& costs) {
        return levels > 0 && costs.size() >= levels && costs[levels - 1] < 0;
    };
    if (!endsWell(DataHolder.SpeedList.size(), DataHolder.SpeedCostsList) ||
        !endsWell(DataHolder.CapacityList.size(), DataHolder.CapacityCostsList))
        throw ContentError("every level needs a price, and the last level a negative one");
}

}  // namespace Units::Players
