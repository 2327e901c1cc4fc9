/*
 * Names the tuning values of a collectable in the order of its flight: first the leap, with its
 * random spread, then the chase, in which it shrinks.
 */
#include "game/collectables/collectable_data_so.h"

namespace CollectableSystem {

REGISTER_TYPE(CollectableDataSO);

void CollectableDataSO::ListFields(Fields& fields) {
    fields("collectableType", collectableType);
    fields("initialJumpEase", initialJumpEase);
    fields("initialJumpHeight", initialJumpHeight);
    // The two randomizers bound a factor on the height: with the defaults, 2.75 times 0.7 to 1.35
    // gives leaps of about 1.93 to 3.71 units.
    fields("initialJumpMinHeightRandomizer", initialJumpMinHeightRandomizer);
    fields("initialJumpMaxHeightRandomizer", initialJumpMaxHeightRandomizer);
    fields("initialJumpRotationFactor", initialJumpRotationFactor);
    fields("initialJumpDuration", initialJumpDuration);
    fields("initialJumpHorMovementRandomizer", initialJumpHorMovementRandomizer);
    fields("followMovementDelay", followMovementDelay);
    fields("followSpeed", followSpeed);
    fields("followRotationSpeed", followRotationSpeed);
    fields("followScaleDownDuration", followScaleDownDuration);
    fields("followScaleTargetSize", followScaleTargetSize);
}

}  // namespace CollectableSystem
