/*
 * Maps what a customer is doing to a clip or mixer of a shared data asset. The empty-handed and
 * holding variants are separate methods, and the caller picks the right one, since nothing here
 * looks at the hands.
 */
#pragma once

#include "game/walking/walker_animations.h"

namespace Units::CustomerNpcs {

class CustomerAnimationsSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    ClipTransition IdleAnimation;
    ClipTransition WalkAnimation;
    ClipTransition RunAnimation;
    ClipTransition HoldingIdleAnimation;
    ClipTransition HoldingWalkAnimation;
    // Held by pointer, unlike the clips, and null until the asset's fields are read.
    const LinearMixer* MoveAnimationMixer = nullptr;
    const LinearMixer* HoldingMoveAnimationMixer = nullptr;
};

class CustomerAnimations : public WalkerAnimations<CustomerAnimationsSO> {
public:
    void PlayIdle() { _player->Play(_data->IdleAnimation); }
    void PlayWalk() { _player->Play(_data->WalkAnimation); }
    void PlayHoldingIdle() { _player->Play(_data->HoldingIdleAnimation); }
    void TryPlayHoldingIdle();
    void PlayHoldingWalk() { _player->Play(_data->HoldingWalkAnimation); }
    void PlayWalkLocomotion() { _player->Play(*_data->MoveAnimationMixer); }
    void PlayHoldingWalkLocomotion() { _player->Play(*_data->HoldingMoveAnimationMixer); }
    // Both setters end in the same `SetSpeed`, so the value is not kept apart for the two mixers.
    void SetMoveParameter(float value) { SetSpeed(value); }
    void SetHoldingMoveParameter(float value) { SetSpeed(value); }

    void ListFields(Fields& fields) override;
};

}  // namespace Units::CustomerNpcs
