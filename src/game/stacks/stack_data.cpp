/*
 * Reads the stacking and layout assets, and builds an item's moves from the numbers of its kind.
 * The moves run at an even pace in the space of the item's parent, so an item has to hang under
 * its holder before it jumps to a slot there.
 */
#include "game/stacks/stack_data.h"

namespace ShopSystem {

REGISTER_TYPE(StackDataSo);
REGISTER_TYPE(StackAreaDataSO);
REGISTER_TYPE(DataPointedStackAreaDataSO);

// Shares its duration with Tumble, so the two end together if started together.
Tween StackDataSo::Jump(Node& item, Vec3 localPosition) const {
    return item.TweenLocalJump(localPosition, StackingUpMovementForce, StackingDuration)
        .SetEase(Ease::Linear);
}

Tween StackDataSo::Tumble(Node& item) const {
    return item.TweenLocalRotation(Random::Rotation(), StackingDuration).SetEase(Ease::Linear);
}

Tween StackDataSo::Sink(Node& item, float depth) const {
    // The goal is fixed at the call: from 0.6, a depth of 0.2 leads to 0.4.
    return item.TweenLocalY(item.LocalPosition().y - depth, ShiftingDuration).SetEase(Ease::Linear);
}

void StackDataSo::ListFields(Fields& fields) {
    fields("StackType", StackType);
    fields("OffsetData", OffsetData);
    fields("MinMaxRndYRotation", MinMaxRndYRotation);
    fields("StackingDuration", StackingDuration);
    fields("StackingUpMovementForce", StackingUpMovementForce);
    fields("ShiftingDuration", ShiftingDuration);
}

void StackAreaDataSO::ListFields(Fields& fields) {
    fields("StackType", StackType);
    fields("HorizontalLineCount", HorizontalLineCount);
    fields("DepthLineCount", DepthLineCount);
    fields("HasCapacityLimit", HasCapacityLimit);
    fields("ExtraOffsetForEachLine", ExtraOffsetForEachLine);
    fields("IsOverrideStackableOffset", IsOverrideStackableOffset);
    fields("StackableOffset", StackableOffset);
    fields("IsOverrideStackableRotation", IsOverrideStackableRotation);
    fields("StackableRotation", StackableRotation);
    fields("EachStackableOffsets", EachStackableOffsets);

    // GetNextStackPoint divides by columns times rows, so a 0 must not get through.
    for (const int lines : {HorizontalLineCount, DepthLineCount})
        if (lines < 1 || lines > 10) throw ContentError("a stack area has 1 to 10 columns, and as many rows");
}

void DataPointedStackAreaDataSO::ListFields(Fields& fields) {
    // The base goes first, so its check of the lines runs before this field is read.
    StackAreaDataSO::ListFields(fields);
    fields("boundStackableData", boundStackableData);
}

}  // namespace ShopSystem
