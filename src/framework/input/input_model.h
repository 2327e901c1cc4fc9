#pragma once

#include "framework/prelude.h"

namespace InputSystem {

class InputDataSO : public DataAsset {
public:
    void ListFields(Fields& fields) override { fields("SwerveDeltaMultiplier", SwerveDeltaMultiplier); }

    float SwerveDeltaMultiplier = 0.5f;
};

/// Where the dragging finger is, and was a frame ago, in screen pixels.
struct InputModel {
    explicit InputModel(const InputDataSO& inputData) : InputData(inputData) {}

    void Reset() { FirstTouchPos = CurrentTouchPos = Vec2(0); }
    void SetFirstTouch(Vec2 position) { FirstTouchPos = position; }

    const InputDataSO& InputData;
    Vec2 FirstTouchPos{0};
    Vec2 CurrentTouchPos{0};
};

}  // namespace InputSystem
