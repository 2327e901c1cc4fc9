#pragma once

#include <variant>

#include "framework/prelude.h"

namespace ShopSystem::Office {

/// What an upgrade table from outside may give, far beyond any table that the store is tuned for: a table
/// past them would have the store hire more staff than it could ever hold, or stack and run past all sense.
inline constexpr Limit kTableHeadcount = Limit::ZeroOrMore.UpTo(50);
inline constexpr Limit kTableCapacity = Limit::AboveZero.UpTo(100);
inline constexpr Limit kTableSpeed = Limit::AboveZero.UpTo(50);

/// One row of an upgrade table: the price of leaving its level, which is negative in the last row.
struct UpgradeData {
    virtual ~UpgradeData() = default;
    virtual std::variant<int, float> GetReward() const {
        throw NotImplementedError("UpgradeData::GetReward");
    }

    int MoneyCost = 0;
};

/// A row with the value that is in force at its level.
template <class T>
struct ValueUpgradeData : UpgradeData {
    std::variant<int, float> GetReward() const override { return Reward; }

    /// The limit of a table is for the values in force: every cost has a meaning.
    void CheckLimit(Limit limit) const {
        ReadingAt("Reward", [&] { field_values::CheckLimit(Reward, limit); });
    }

    void ListFields(Fields& fields) {
        fields("MoneyCost", MoneyCost);
        fields("Reward", Reward);
    }

    T Reward = 0;
};

using IntUpgradeData = ValueUpgradeData<int>;
using FloatUpgradeData = ValueUpgradeData<float>;

/// Where a track stands, as its row of a panel shows it.
struct UpgradeOffer {
    bool IsMaxed() const { return cost < 0; }

    int level = 0;
    int cost = 0;
    float reward = 0;
};

}  // namespace ShopSystem::Office
