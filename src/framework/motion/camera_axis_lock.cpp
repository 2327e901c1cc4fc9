/*
 * Zeroes the locked axes of the view's position, overriding what was worked out for them before
 * `AfterBody` is called.
 */
#include "framework/motion/camera_axis_lock.h"

REGISTER_TYPE(CameraAxisLock);

void CameraAxisLock::AfterBody(VirtualCamera&, CameraView& view) {
    if (_lockX) view.position.x = 0;
    if (_lockY) view.position.y = 0;
    if (_lockZ) view.position.z = 0;
}

void CameraAxisLock::ListFields(Fields& fields) {
    fields("_lockX", _lockX);
    fields("_lockY", _lockY);
    fields("_lockZ", _lockZ);
}
