#pragma once

#include "engine/camera/virtual_camera.h"
#include "framework/prelude.h"

namespace CameraSystem {

/// Keeps the view on the player, and lends it for a while to something else. Each transition completes when
/// it has handed the view back; of two that overlap, the first to end does that.
class CameraController : public Component {
public:
    /// Does nothing while another target is being shown.
    Task CameraTransition(Node* target, float delay);
    Task CustomerCameraTransition(Node* target, float delay);
    /// Holds the view still while the player may walk on.
    Task MakeSmoothTransition(float delay);
    Task MakeSmoothTransition(Vec3 position, float delay);

    void SetFollowTarget(Node* target) { followCamera->SetFollow(target); }

    void ListFields(Fields& fields) override;

private:
    Routine Lend(VirtualCamera* camera, int priority, float delay);
    void MakeLive(VirtualCamera* live, int priority);

    VirtualCamera* followCamera = nullptr;
    VirtualCamera* staticLookCamera = nullptr;
    VirtualCamera* transitionCamera = nullptr;
    VirtualCamera* customerCamera = nullptr;
    bool _isTransitioning = false;
};

}  // namespace CameraSystem
