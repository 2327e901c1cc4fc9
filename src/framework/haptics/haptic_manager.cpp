/*
 * Plays haptics through a static lock that the manager's OnFrame releases by real time; without a
 * running manager, the lock stays taken after the first request.
 */
#include "framework/haptics/haptic_manager.h"

#include "engine/platform/device.h"
#include "framework/utilities/player_pref_keys.h"

namespace TW::Kessit::Haptic {

REGISTER_TYPE(HapticManager);

// Haptic casts the type straight to the preset, so the numbers of both must agree.
static_assert(static_cast<int>(HapticType::SoftImpact) == static_cast<int>(HapticPreset::SoftImpact));

void HapticManager::Haptic(HapticType hapticType) {
    if (isLocked || isContinuousHapticContinue || !PlayerPrefKeys::VibrationState()) return;
    // Taken for `None` too, which plays nothing but still holds off other requests.
    isLocked = true;
    if (hapticType != HapticType::None) Service<Device>().PlayHaptic(static_cast<HapticPreset>(hapticType));
}

void HapticManager::ListFields(Fields& fields) {
    fields("maxTime", maxTime);
}

void HapticManager::OnCreate() {
    // Keeps the lock being released after a change of scene.
    GetNode().KeepAcrossScenes();
}

void HapticManager::OnEnable() {
    Service<Device>().InitializeHaptics();
}

void HapticManager::OnFrame() {
    if (isLocked) StepLock();
    if (isContinuousHapticContinue) StepContinuousHaptic();
}

void HapticManager::StepLock() {
    currentTime += Time::RealDelta();
    // The tolerance accepts a sum that rounding leaves just short of `maxTime`.
    if (currentTime < maxTime - Time::kTolerance) return;
    currentTime = 0;
    isLocked = false;
}

void HapticManager::StepContinuousHaptic() {
    continuousDurationTime -= Time::RealDelta();
    isContinuousHapticContinue = continuousDurationTime > 0;
}

}  // namespace TW::Kessit::Haptic
