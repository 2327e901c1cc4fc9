/*
 * Shows something other than the player by raising one virtual camera above the rest for a time,
 * then raising the follow camera in its place. All transitions go through `Lend`, and `MakeLive`
 * rewrites every priority, so just one camera stands above idle after each switch.
 */
#include "game/camera/camera_controller.h"

namespace CameraSystem {
namespace {

// Both lending priorities must stay above the idle one, or the lent camera would not stand out.
constexpr int kShowPriority = 12;
constexpr int kStillPriority = 11;
constexpr int kIdlePriority = 9;

}  // namespace

REGISTER_TYPE(CameraController);

Task CameraController::CameraTransition(Node* target, float delay) {
    // A refused call completes at once; awaiting it does not wait for the transition that is under
    // way.
    if (std::exchange(_isTransitioning, true)) co_return;
    transitionCamera->SetFollow(target);
    co_await Lend(transitionCamera, kShowPriority, delay);
    _isTransitioning = false;
}

Task CameraController::CustomerCameraTransition(Node* target, float delay) {
    customerCamera->SetFollow(target);
    co_await Lend(customerCamera, kShowPriority, delay);
}

Task CameraController::MakeSmoothTransition(float delay) {
    // The position is read when the call is made, so the still camera starts where the view is
    // now.
    return MakeSmoothTransition(followCamera->View().position, delay);
}

Task CameraController::MakeSmoothTransition(Vec3 position, float delay) {
    staticLookCamera->GetNode().SetPosition(position);
    co_await Lend(staticLookCamera, kStillPriority, delay);
}

void CameraController::ListFields(Fields& fields) {
    fields("followCamera", followCamera);
    fields("staticLookCamera", staticLookCamera);
    fields("transitionCamera", transitionCamera);
    fields("customerCamera", customerCamera);
}

// With a priority of 12 and a delay of 2, the lent camera holds 12 for two seconds; then the
// follow camera takes 12 and the lent one drops to 9.
Routine CameraController::Lend(VirtualCamera* camera, int priority, float delay) {
    MakeLive(camera, priority);
    co_await Seconds(delay);
    MakeLive(followCamera, priority);
}

void CameraController::MakeLive(VirtualCamera* live, int priority) {
    for (VirtualCamera* camera : {followCamera, staticLookCamera, transitionCamera, customerCamera})
        camera->SetPriority(camera == live ? priority : kIdlePriority);
}

}  // namespace CameraSystem
