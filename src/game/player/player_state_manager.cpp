/*
 * Adds the player and the animation set to the injected fields, on top of the base state manager's
 * own.
 */
#include "game/player/player_state_manager.h"

#include "game/player/player.h"
#include "game/player/player_animations_so.h"

namespace Units::Players {

REGISTER_TYPE(PlayerStateManager);

void PlayerStateManager::ListFields(Fields& fields) {
    BaseStateManager::ListFields(fields);
    fields.Inject(_player);
    fields.Inject(_animationsSo);
}

}  // namespace Units::Players
