#pragma once

#include "engine/math/math.h"

namespace engine {

/// The display, reached as `Service<Screen>()`.
class Screen {
public:
    virtual ~Screen() = default;

    /// In pixels.
    virtual Vec2 Size() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

}  // namespace engine
