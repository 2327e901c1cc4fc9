/*
 * Lets an employee stand or walk, with empty or full hands, by playing one of four animations from
 * a data asset. The play methods fetch their clip or mixer through the accessors, so `_player` and
 * `_data` must be set before the first call.
 */
#pragma once

#include "game/walking/walker_animations.h"

namespace Units::EmployeeNpcs {

class EmployeeAnimationsSo : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    ClipTransition IdleAnimationClip;
    ClipTransition HoldingIdleAnimationClip;
    // Both mixers must be assigned before walking is played, as the accessors return references to
    // them.
    const LinearMixer* LocomotionMixer = nullptr;
    const LinearMixer* HoldingLocomotionMixer = nullptr;
};

class EmployeeAnimations : public WalkerAnimations<EmployeeAnimationsSo> {
public:
    void PlayIdleAnimation() { _player->Play(IdleClip()); }
    void PlayHoldingIdle() { _player->Play(HoldingIdle()); }
    void PlayLocomotion() { _player->Play(LocomotionMixer()); }
    void PlayHoldingLocomotion() { _player->Play(HoldingLocomotionMixer()); }
    void SetParameter(float value) { SetSpeed(value); }

    const ClipTransition& IdleClip() const { return _data->IdleAnimationClip; }
    const ClipTransition& HoldingIdle() const { return _data->HoldingIdleAnimationClip; }
    const LinearMixer& LocomotionMixer() const { return *_data->LocomotionMixer; }
    const LinearMixer& HoldingLocomotionMixer() const { return *_data->HoldingLocomotionMixer; }

    void ListFields(Fields& fields) override;
};

}  // namespace Units::EmployeeNpcs
