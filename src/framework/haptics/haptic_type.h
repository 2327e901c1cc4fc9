#pragma once

namespace TW::Kessit::Haptic {

/// Up to `None`, each has the number of the device's preset of the same name.
enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

}  // namespace TW::Kessit::Haptic
