/*
 * Looks up the main camera once, at creation, and turns the node towards it each frame; without a
 * camera the rotation is left alone.
 */
#include "game/utilities/look_at_camera.h"

#include "engine/camera/camera.h"

namespace Utilities {

REGISTER_TYPE(LookAtCamera);

void LookAtCamera::OnCreate() {
    if (const Camera* camera = Camera::Main()) _camTransform = &camera->GetNode();
}

void LookAtCamera::OnFrame() {
    if (_camTransform) GetNode().LookAt(_camTransform->Position());
}

}  // namespace Utilities
