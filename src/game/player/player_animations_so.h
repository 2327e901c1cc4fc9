/*
 * Holds the clips and walk mixers that the player's states choose from, mostly by whether
 * something is carried; the mixer pointers stay null until they are bound.
 */
#pragma once

#include "engine/animation/clip_transition.h"
#include "engine/animation/linear_mixer.h"
#include "framework/prelude.h"

namespace Units::Players {

class PlayerAnimationsSO : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    std::vector<ClipTransition> IdleAnimations;
    ClipTransition CarryingIdleAnimation;
    ClipTransition HoldAnimation;
    const LinearMixer* MoveAnimationMixer = nullptr;
    const LinearMixer* HoldingMoveAnimationMixer = nullptr;
};

}  // namespace Units::Players
