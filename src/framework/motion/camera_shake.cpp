/*
 * Drives the noise amplitude from a routine that sets it each frame while it counts down the time
 * left, then restores the gains and calls `OnComplete`. A shake that is stopped early, by a new
 * one or by disabling, does not get as far as that call.
 */
#include "framework/motion/camera_shake.h"

namespace TW::Kessit::Utilities {

REGISTER_TYPE(CameraShake);

void CameraShake::Shake(float intensity, float duration, bool isSmooth) {
    _shake.Stop();
    _shake = StartRoutine(RunShake(intensity, duration, isSmooth));
}

void CameraShake::Shake(float intensity, float frequency, float duration, bool isSmooth) {
    perlin->SetFrequencyGain(frequency);
    Shake(intensity, duration, isSmooth);
}

void CameraShake::OnCreate() {
    perlin = &GetNode().Require<CameraNoise>();
    perlin->SetAmplitudeGain(0);
}

void CameraShake::OnDisable() {
    // Stopping the routine skips its closing lines, so the amplitude must be zeroed here or the
    // noise would go on.
    _shake.Stop();
    if (perlin) perlin->SetAmplitudeGain(0);
}

Routine CameraShake::RunShake(float startingIntensity, float shakeTimerTotal, bool isSmooth) {
    for (float shakeTimer = shakeTimerTotal; shakeTimer > 0; shakeTimer -= Time::Delta()) {
        // A smooth shake scales with the time left: intensity 2 with 0.25 s of 1 s to go gives
        // 0.5.
        perlin->SetAmplitudeGain(startingIntensity * (isSmooth ? shakeTimer / shakeTimerTotal : 1));
        co_await NextFrame();
    }
    perlin->SetAmplitudeGain(0);
    perlin->SetFrequencyGain(1);
    if (OnComplete) OnComplete();
}

}  // namespace TW::Kessit::Utilities
