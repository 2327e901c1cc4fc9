/*
 * Switches between typed virtual cameras by priority: the current one has 1, the others 0.
 * `OnCreate` zeroes them all and cuts to the start camera, after which `SetCam` switches at once
 * and `AssignCamera` does so from a routine that a newer assignment replaces.
 */
#include "game/camera/camera_manager.h"

namespace Cameras::Scripts {

REGISTER_TYPE(CameraManager);

void VirtualCameraData::ListFields(Fields& fields) {
    fields("cameraType", cameraType);
    fields("virtualCamera", virtualCamera);
    fields("canShake", canShake);
}

// When two entries share a type, the first in the list wins.
VirtualCamera& CameraManager::GetCam(CameraType cameraType) const {
    for (const VirtualCameraData& data : virtualCameraData)
        if (data.cameraType == cameraType) return *data.virtualCamera;
    throw ContentError(GetNode().Path() + " has no camera of type " + std::string(NameOf(cameraType)));
}

void CameraManager::SetCam(CameraType cameraType, float blendDuration, BlendStyle style) {
    // The blend is set before the priorities change, so that it is in place for this switch.
    cameraBrain->SetDefaultBlend({style, blendDuration});
    // Lowering comes before raising: when the same camera is chosen again, it ends at 1 and not at
    // 0.
    if (_currentCamera) _currentCamera->SetPriority(0);
    _currentCamera = &GetCam(cameraType);
    _currentCamera->SetPriority(1);
}

void CameraManager::AssignCamera(CameraType cameraType, Action onBlendStart, Action onBlendEnd,
                                 float blendDuration, float blendDelay, BlendStyle style) {
    // Callbacks that the stopped routine had not reached are never called, so a caller may see a
    // start without an end.
    _assignRoutine.Stop();
    _assignRoutine =
        StartRoutine(Assign(cameraType, onBlendStart, onBlendEnd, {style, blendDuration}, blendDelay));
}

void CameraManager::ListFields(Fields& fields) {
    fields("cameraBrain", cameraBrain);
    fields("startCam", startCam);
    fields.Required("virtualCameraData", virtualCameraData);
}

void CameraManager::OnCreate() {
    // The loop takes references because the new shake component is stored in the list's own entry.
    for (VirtualCameraData& data : virtualCameraData) {
        if (data.canShake) data.cameraShake = &data.virtualCamera->GetNode().Add<CameraShake>();
        data.virtualCamera->SetPriority(0);
    }
    SetCam(startCam, 0, BlendStyle::Cut);
}

// The actions are taken by value, so they live in the routine while it waits. A delay of 1 and a
// blend of 0.5 give the start action and the switch at 1 s, and the end action at 1.5 s.
Routine CameraManager::Assign(CameraType cameraType, Action onBlendStart, Action onBlendEnd,
                              CameraBlend blend, float blendDelay) {
    co_await Seconds(blendDelay);
    if (onBlendStart) onBlendStart();
    SetCam(cameraType, blend.time, blend.style);
    co_await Seconds(blend.time);
    if (onBlendEnd) onBlendEnd();
}

}  // namespace Cameras::Scripts
