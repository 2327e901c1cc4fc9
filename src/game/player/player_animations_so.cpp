/*
 * Registers the set of player animations and binds its clips as required fields, while the two
 * walk mixers are bound without that demand.
 */
#include "game/player/player_animations_so.h"

namespace Units::Players {

REGISTER_TYPE(PlayerAnimationsSO);

void PlayerAnimationsSO::ListFields(Fields& fields) {
    fields.Required("IdleAnimations", IdleAnimations);
    fields.Required("CarryingIdleAnimation", CarryingIdleAnimation);
    fields.Required("HoldAnimation", HoldAnimation);
    fields("MoveAnimationMixer", MoveAnimationMixer);
    fields("HoldingMoveAnimationMixer", HoldingMoveAnimationMixer);
}

}  // namespace Units::Players
