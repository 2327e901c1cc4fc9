#pragma once

#include "game/stacks/stack_type.h"

namespace ShopSystem {

namespace Stack {

/// The pace of hand-overs, in seconds.
struct Constants {
    static constexpr float StackTransferInitialDelay = 0.1f;
    static constexpr float StackTransferInterval = 0.1f;
    static constexpr float MoneyStackPerSpawnDelay = 0.1f;
};

}  // namespace Stack

/// How one kind of item stacks.
class StackDataSo : public DataAsset {
public:
    int GetIndex() const { return PoolIndexOf(StackType); }
    /// Euler angles that keep a stack from looking machine-made.
    Vec3 RandomYaw() const { return kUp * Random::Range(-MinMaxRndYRotation, MinMaxRndYRotation); }

    /// The moves of an item of this kind, in its holder's space.
    Tween Jump(Node& item, Vec3 localPosition) const;
    Tween Tumble(Node& item) const;
    Tween Sink(Node& item, float depth) const;

    void ListFields(Fields& fields) override;

    ShopSystem::StackType StackType = ShopSystem::StackType::Any;
    Vec3 OffsetData = kZero;  ///< Between columns, layers and rows.
    float MinMaxRndYRotation = 15;
    float StackingDuration = 0.25f;
    float StackingUpMovementForce = 1.5f;
    float ShiftingDuration = 0.075f;
};

/// The layout of one kind of stack area: columns and rows, centred on the holder, in layers that grow upward.
class StackAreaDataSO : public DataAsset {
public:
    int GetStackableIndex() const { return PoolIndexOf(StackType); }

    void ListFields(Fields& fields) override;

    ShopSystem::StackType StackType = ShopSystem::StackType::Any;
    int HorizontalLineCount = 1;
    int DepthLineCount = 1;
    bool HasCapacityLimit = true;
    Vec3 ExtraOffsetForEachLine = kZero;
    bool IsOverrideStackableOffset = false;
    Vec3 StackableOffset = kZero;
    bool IsOverrideStackableRotation = false;
    Vec3 StackableRotation = kZero;
    std::vector<Vec3> EachStackableOffsets;
};

/// The layout of an area with a table of slots, which one kind of item spaces out.
class DataPointedStackAreaDataSO : public StackAreaDataSO {
public:
    void ListFields(Fields& fields) override;

    const StackDataSo* boundStackableData = nullptr;
};

class IStackable;

/// A slot of such a table. Slots are ordered by their number.
struct StackDataPointedKey {
    bool operator<(const StackDataPointedKey& other) const { return index < other.index; }

    int index = 0;
    Vec3 localPosition = kZero;
};

/// What a slot holds.
struct StackDataPointedValue {
    void SetData(IStackable& item) { *this = {false, &item}; }
    void ResetData() { *this = {}; }

    bool isEmpty = true;
    IStackable* stackable = nullptr;
};

}  // namespace ShopSystem
