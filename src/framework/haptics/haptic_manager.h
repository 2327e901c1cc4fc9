#pragma once

#include "framework/haptics/haptic_type.h"
#include "framework/prelude.h"

namespace TW::Kessit::Haptic {

/// The one entry point for vibration. Each haptic takes a lock that drops further requests, until the one
/// manager of the start-up scene releases it.
class HapticManager : public Component {
public:
    static void Haptic(HapticType hapticType);
    static void StackHaptic() { Haptic(HapticType::SoftImpact); }
    static void PurchaseHaptic() { Haptic(HapticType::MediumImpact); }

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// How long the lock is held, in real time.
    float maxTime = 0.05f;
    /// For whoever runs a continuous haptic: while that lasts, in real time, requests are dropped.
    static inline bool isContinuousHapticContinue = false;
    static inline float continuousDurationTime = 1;

private:
    void StepLock();
    static void StepContinuousHaptic();

    static inline bool isLocked = false;
    float currentTime = 0;
};

}  // namespace TW::Kessit::Haptic
