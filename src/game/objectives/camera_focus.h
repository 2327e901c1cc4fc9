#pragma once

#include "framework/prelude.h"

namespace CameraSystem {
class CameraController;
}
namespace Units::Players {
class Player;
}

namespace ObjectiveSystem {

/// Lets the unlock or the sale that has just happened be seen before the camera leaves it.
inline constexpr float kFocusDelay = 0.96f;

/// Switches the player's input off and, after `delay`, lends the view to the target for a moment. Switching
/// the input on again is the awaiter's business.
Routine FocusOn(Node& target, float delay, Units::Players::Player& player,
                CameraSystem::CameraController& camera);

}  // namespace ObjectiveSystem
