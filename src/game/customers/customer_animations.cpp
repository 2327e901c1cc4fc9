/*
 * Binds the clips and mixers of a customer to their field names, and adds a way to ask for the
 * holding idle on every frame.
 */
#include "game/customers/customer_animations.h"

namespace Units::CustomerNpcs {

REGISTER_TYPE(CustomerAnimationsSO);
REGISTER_TYPE(CustomerAnimations);

void CustomerAnimationsSO::ListFields(Fields& fields) {
    fields.Required("IdleAnimation", IdleAnimation);
    fields.Required("WalkAnimation", WalkAnimation);
    fields.Required("RunAnimation", RunAnimation);
    fields.Required("HoldingIdleAnimation", HoldingIdleAnimation);
    fields.Required("HoldingWalkAnimation", HoldingWalkAnimation);
    // The two locomotion methods dereference these mixers, so an asset whose customers use them
    // must name both.
    fields("MoveAnimationMixer", MoveAnimationMixer);
    fields("HoldingMoveAnimationMixer", HoldingMoveAnimationMixer);
}

void CustomerAnimations::ListFields(Fields& fields) {
    fields("AnimationPlayer", _player);
    fields("AnimationData", _data);
}

void CustomerAnimations::TryPlayHoldingIdle() {
    // `GoingToCheckOutState` calls this on each frame of the wait, so a clip that already plays is
    // left alone.
    if (!_player->IsPlaying(_data->HoldingIdleAnimation)) PlayHoldingIdle();
}

}  // namespace Units::CustomerNpcs
