#pragma once

#include "framework/prelude.h"

namespace Utilities {

/// Keeps its node's forward axis pointing at the main camera.
class LookAtCamera : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    Handle<Node> _camTransform;
};

}  // namespace Utilities
