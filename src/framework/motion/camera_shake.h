#pragma once

#include "engine/camera/camera_stages.h"
#include "framework/prelude.h"

namespace TW::Kessit::Utilities {

/// Shakes a virtual camera through the `CameraNoise` on its node. A new shake replaces the running one.
class CameraShake : public Component {
public:
    /// A smooth shake fades out; a hard one keeps its strength to the end.
    void Shake(float intensity, float duration, bool isSmooth = true);
    void Shake(float intensity, float frequency, float duration, bool isSmooth = true);

    void OnCreate() override;
    void OnDisable() override;

    Action OnComplete;

private:
    Routine RunShake(float startingIntensity, float shakeTimerTotal, bool isSmooth);

    CameraNoise* perlin = nullptr;
    RoutineHandle _shake;
};

}  // namespace TW::Kessit::Utilities
