/*
 * Runs a camera move to a target as an awaitable routine, which ends with the player's input still
 * off.
 */
#include "game/objectives/camera_focus.h"

#include "game/camera/camera_controller.h"
#include "game/player/player.h"

namespace ObjectiveSystem {
namespace {

constexpr float kTargetShownFor = 1.4f;

}  // namespace

Routine FocusOn(Node& target, float delay, Units::Players::Player& player,
                CameraSystem::CameraController& camera) {
    // Input goes off before the wait, so the delay is covered too.
    player.DisableInput();
    if (delay > 0) co_await Seconds(delay);
    co_await camera.CameraTransition(&target, kTargetShownFor);
}

}  // namespace ObjectiveSystem
