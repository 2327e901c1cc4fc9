/*
 * Gathers presentation settings as compile-time members, so they are read through the type and
 * need no object.
 */
#pragma once

#include <string_view>

#include "framework/haptics/haptic_type.h"

namespace GeneralConstants {

/// What the parts of the economy's presentation agree on.
struct Constants {
    using HapticType = TW::Kessit::Haptic::HapticType;

    // Triggering and collecting have the same value but separate names, so either can change
    // without the other.
    static constexpr HapticType CollectableTriggeredHapticType = HapticType::SoftImpact;
    static constexpr HapticType CollectableCollectedHapticType = HapticType::SoftImpact;
    static constexpr HapticType PurchaseHapticType = HapticType::MediumImpact;
    // The views point at literals, which last as long as the program.
    static constexpr std::string_view FreeTextForZeroCost = "FREE";
    static constexpr std::string_view PurchasableRewardedMainText = "GET";
    static constexpr float DelayBeforeCurrencyFlowFinishTrigger = 0.2f;
};

}  // namespace GeneralConstants
