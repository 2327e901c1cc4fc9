#pragma once

#include <vector>

namespace engine {

class CameraBrain;
class VirtualCamera;

/// Updates the world's active virtual cameras, and then the brains that choose among them.
class CameraSystem {
public:
    void Step();

private:
    friend class CameraBrain;
    friend class VirtualCamera;

    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
};

}  // namespace engine
