#pragma once

#include "framework/prelude.h"

namespace GeneralUtilities::Utilities {

/// How far `value` has come from `minValue` to `maxValue`, from 0 to 1; with `hasNegativeBounds`, how far it
/// still has to go. Between equal bounds it has arrived.
inline float GetPercentageValue(float value, float minValue, float maxValue, bool hasNegativeBounds = false) {
    const float remaining = maxValue == minValue ? 0 : (maxValue - value) / (maxValue - minValue);
    return Clamp01(hasNegativeBounds ? remaining : 1 - remaining);
}

/// Brings Euler angles from 0..360 into -180..180.
inline Vec3 GetArrangedAngle(Vec3 angles) {
    const auto arrange = [](float angle) { return angle > 180 ? angle - 360 : angle; };
    return {arrange(angles.x), arrange(angles.y), arrange(angles.z)};
}

}  // namespace GeneralUtilities::Utilities
