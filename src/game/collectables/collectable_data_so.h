#pragma once

#include "framework/prelude.h"

namespace CollectableSystem {

/// The value is the pool index.
enum class CollectableType { Money };

constexpr auto EnumNames(CollectableType) {
    return std::array{"Money"};
}

/// How one kind of collectable leaps up and flies to its collector.
class CollectableDataSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    CollectableType collectableType = CollectableType::Money;

    Ease initialJumpEase = Ease::OutCirc;
    float initialJumpHeight = 2.75f;
    float initialJumpMinHeightRandomizer = 0.7f;
    float initialJumpMaxHeightRandomizer = 1.35f;
    float initialJumpRotationFactor = 75;
    float initialJumpDuration = 0.25f;
    float initialJumpHorMovementRandomizer = 0.8f;

    float followMovementDelay = 0;
    float followSpeed = 16;
    float followRotationSpeed = 12;
    float followScaleDownDuration = 0.225f;
    float followScaleTargetSize = 0.1f;
};

}  // namespace CollectableSystem
