#pragma once

#include "engine/math/math.h"

namespace engine {

/// Where a camera stands, which way it looks and how much it sees.
struct CameraView {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    float fieldOfView = 40.f;  ///< Vertical, in degrees.
};

}  // namespace engine
