/*
 * Defines the staff's three upgrade tracks and the tables behind them, indexed by level from 0.
 * Callers that know their track use the typed getters and keep the reward's own type; those that
 * hold the track as a value use GetUpgradeData or OfferAt.
 */
#pragma once

#include "game/office/upgrade_data.h"

namespace Units::EmployeeNpcs {

// The numeric order matters: MaxLevel and the staff panel use the values as indexes, so a new
// track has to be added there too.
enum class EmployeeUpgradeType { Amount, Speed, Capacity };

// In the enum's order. The panel takes its number of rows from the size of this array.
constexpr auto EnumNames(EmployeeUpgradeType) {
    return std::array{"Amount", "Speed", "Capacity"};
}

/// The staff's upgrade tables, one row for each level.
class HrUpgradeSo : public DataAsset {
public:
    using IntUpgradeData = ShopSystem::Office::IntUpgradeData;
    using FloatUpgradeData = ShopSystem::Office::FloatUpgradeData;

    const std::vector<IntUpgradeData>& AmountUpgradesData() const { return employeeAmountUpgradeData; }
    const std::vector<FloatUpgradeData>& SpeedUpgradesData() const { return employeeSpeedUpgradeData; }
    const std::vector<IntUpgradeData>& CapacityUpgradesData() const { return employeeCapacityUpgradeData; }

    int EmployeeAmountLength() const { return static_cast<int>(employeeAmountUpgradeData.size()); }
    int EmployeeSpeedLength() const { return static_cast<int>(employeeSpeedUpgradeData.size()); }
    int EmployeeCapacityLength() const { return static_cast<int>(employeeCapacityUpgradeData.size()); }

    // Checked access: a level past the end throws std::out_of_range, and so does a negative one,
    // which becomes a huge index.
    const IntUpgradeData& GetEmployeeAmountData(int idx) const { return employeeAmountUpgradeData.at(idx); }
    const FloatUpgradeData& GetEmployeeSpeedData(int idx) const { return employeeSpeedUpgradeData.at(idx); }
    const IntUpgradeData& GetEmployeeCapacityData(int idx) const {
        return employeeCapacityUpgradeData.at(idx);
    }
    const ShopSystem::Office::UpgradeData& GetUpgradeData(EmployeeUpgradeType type, int idx) const;

    int MaxLevel(EmployeeUpgradeType type) const;
    // Price and reward both come from the row of the level given, not from the row after it.
    ShopSystem::Office::UpgradeOffer OfferAt(EmployeeUpgradeType type, int level) const;

    void ListFields(Fields& fields) override;

private:
    std::vector<IntUpgradeData> employeeAmountUpgradeData;
    std::vector<FloatUpgradeData> employeeSpeedUpgradeData;
    std::vector<IntUpgradeData> employeeCapacityUpgradeData;
};

}  // namespace Units::EmployeeNpcs
