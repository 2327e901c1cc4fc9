#pragma once

#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "framework/patterns/singleton.h"

namespace Cameras::Scripts {

enum class CameraType { Main };

constexpr auto EnumNames(CameraType) {
    return std::array{"Main"};
}

/// Marks a camera that may be shaken.
class CameraShake : public Component {};

struct VirtualCameraData {
    CameraType cameraType = CameraType::Main;
    VirtualCamera* virtualCamera = nullptr;
    bool canShake = false;
    CameraShake* cameraShake = nullptr;

    void ListFields(Fields& fields);
};

/// Knows virtual cameras by type, and keeps one of them live.
class CameraManager : public Singleton<CameraManager> {
public:
    /// Throws `ContentError` when no camera has that type.
    VirtualCamera& GetCam(CameraType cameraType) const;
    void SetCam(CameraType cameraType, float blendDuration, BlendStyle style);
    /// `SetCam` after a delay, in place of any assignment that is pending. The actions may be empty.
    void AssignCamera(CameraType cameraType, Action onBlendStart, Action onBlendEnd, float blendDuration,
                      float blendDelay, BlendStyle style);

    void ListFields(Fields& fields) override;
    void OnCreate() override;

private:
    Routine Assign(CameraType cameraType, Action onBlendStart, Action onBlendEnd, CameraBlend blend,
                   float blendDelay);

    CameraBrain* cameraBrain = nullptr;
    CameraType startCam = CameraType::Main;
    std::vector<VirtualCameraData> virtualCameraData;
    RoutineHandle _assignRoutine;
    VirtualCamera* _currentCamera = nullptr;
};

}  // namespace Cameras::Scripts
