/*
 * Finds the row for a track and level and turns it into an offer with a plain float reward. The
 * tables are checked as soon as their fields are listed, so later code can count on a last row
 * that marks the end.
 */
#include "game/office/hr_upgrade_so.h"

namespace Units::EmployeeNpcs {

using namespace ShopSystem::Office;
using enum EmployeeUpgradeType;

REGISTER_TYPE(HrUpgradeSo);

const UpgradeData& HrUpgradeSo::GetUpgradeData(EmployeeUpgradeType type, int idx) const {
    if (type == Amount) return GetEmployeeAmountData(idx);
    if (type == Speed) return GetEmployeeSpeedData(idx);
    if (type == Capacity) return GetEmployeeCapacityData(idx);
    throw std::out_of_range("employeeUpgradeType");
}

int HrUpgradeSo::MaxLevel(EmployeeUpgradeType type) const {
    // In the order of the enum, whose value is the index. Five rows give a highest level of 4, an
    // empty table gives -1.
    const std::array lengths{EmployeeAmountLength(), EmployeeSpeedLength(), EmployeeCapacityLength()};
    return lengths.at(static_cast<std::size_t>(type)) - 1;
}

UpgradeOffer HrUpgradeSo::OfferAt(EmployeeUpgradeType type, int level) const {
    const UpgradeData& row = GetUpgradeData(type, level);
    const auto asFloat = [](auto reward) { return static_cast<float>(reward); };
    // The reward is a variant, whole or fractional by track; the visit converts either to float.
    return {level, row.MoneyCost, std::visit(asFloat, row.GetReward())};
}

void HrUpgradeSo::ListFields(Fields& fields) {
    fields("employeeAmountUpgradeData", employeeAmountUpgradeData);
    fields("employeeSpeedUpgradeData", employeeSpeedUpgradeData);
    fields("employeeCapacityUpgradeData", employeeCapacityUpgradeData);

    for (const EmployeeUpgradeType type : {Amount, Speed, Capacity})
        if (MaxLevel(type) < 0 || !OfferAt(type, MaxLevel(type)).IsMaxed())
            throw ContentError("every table needs a last row with a negative price");
}

}  // namespace Units::EmployeeNpcs
