/*
 * Compares the player's Z with that of the previous call and switches the camera's body off at the
 * first step back. It comes on again once the player moves forward and the gap along Z is within
 * 0.1 of the usual one.
 */
#include "framework/motion/camera_no_look_back.h"

REGISTER_TYPE(CameraNoLookBack);

void CameraNoLookBack::AfterBody(VirtualCamera&, CameraView& view) {
    constexpr float kCatchUpDistance = 0.1f;
    if (!_transposer || !_playerTransform) return;

    const float playerZ = _playerTransform->Position().z;
    const float step = playerZ - std::exchange(_playerLastPositionZ, playerZ);
    // With an offset of -10, a player at 20 and a camera at 9.95 give 10.05 - 10 = 0.05, which is
    // near enough to unlock; a camera at 8 gives 2.
    const float offUsualDistance = std::abs(playerZ - view.position.z) - std::abs(_transposerOffset.z);
    if (step < 0 && !_cameraIsLocked) {
        _cameraIsLocked = true;
        _transposer->SetEnabled(false);
    } else if (step > 0 && _cameraIsLocked && std::abs(offUsualDistance) < kCatchUpDistance) {
        _cameraIsLocked = false;
        _transposer->SetEnabled(true);
        // This is the offset read on creation, so it replaces one set since.
        _transposer->SetFollowOffset(_transposerOffset);
    }
}

void CameraNoLookBack::OnCreate() {
    _transposer = GetNode().Get<CameraBody>();
    _playerTransform = Scene::Current().FindWithTag("Player");
    if (_transposer) _transposerOffset = _transposer->FollowOffset();
    if (_playerTransform) _playerLastPositionZ = _playerTransform->Position().z;
}
