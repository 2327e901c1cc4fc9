#include "engine/camera/camera_system.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/time/time.h"

namespace engine {

void CameraSystem::Step() {
    // By index, since an extension may switch cameras on or off.
    for (size_t i = 0; i < _cameras.size(); ++i) _cameras[i]->Update(Time::Delta());
    for (CameraBrain* brain : _brains) brain->Update(_cameras, Time::Delta());
}

}  // namespace engine
