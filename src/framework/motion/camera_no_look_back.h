#pragma once

#include "engine/camera/camera_stages.h"
#include "framework/prelude.h"

/// Keeps a virtual camera from following the node tagged "Player" backwards along Z: it stands still until
/// the player is back at the usual distance. Without such a node or a `CameraBody` it does nothing.
class CameraNoLookBack : public CameraExtension {
public:
    void AfterBody(VirtualCamera& camera, CameraView& view) override;
    void OnCreate() override;

private:
    CameraBody* _transposer = nullptr;
    Handle<Node> _playerTransform;
    Vec3 _transposerOffset = kZero;
    float _playerLastPositionZ = 0;
    bool _cameraIsLocked = false;
};
