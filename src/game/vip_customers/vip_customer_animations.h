/*
 * Pairs a data asset of clips with the component that plays them for a VIP customer. A play call
 * fetches its clip or mixer from the asset and hands it to the player. The customer's states start
 * a locomotion mixer on entry and then feed it the current pace on each update.
 */
#pragma once

#include "game/walking/walker_animations.h"

namespace Units::VipCustomerNpcs {

class VipCustomerAnimationsSo : public DataAsset {
public:
    void ListFields(Fields& fields) override;

    std::vector<ClipTransition> IdleAnimationClips;
    ClipTransition HoldingIdleAnimationClip;
    // Both mixers are held by pointer and dereferenced unchecked by the getters below, so they
    // must be set before any locomotion is played.
    const LinearMixer* LocomotionMixer = nullptr;
    const LinearMixer* HoldingLocomotionMixer = nullptr;
    ClipTransition MusicListenAnimationClip;
    ClipTransition PlayGuitarAnimationClip;
};

class VipCustomerAnimations : public WalkerAnimations<VipCustomerAnimationsSo> {
public:
    void PlayIdleAnimation() { _player->Play(IdleClip()); }
    void PlayHoldingIdle() { _player->Play(HoldingIdle()); }
    void PlayLocomotion() { _player->Play(LocomotionMixer()); }
    void PlayHoldingLocomotion() { _player->Play(HoldingLocomotionMixer()); }
    void PlayMusicListen() { _player->Play(MusicListen()); }
    void PlayGuitarTest() { _player->Play(PlayGuitar()); }
    // Does the same as the holding variant, so either one drives whichever mixer is playing; the
    // leaving state plays the holding mixer and feeds it through this one.
    void SetLocomotionParameter(float value) { SetSpeed(value); }
    void SetHoldingLocomotionParameter(float value) { SetSpeed(value); }

    /// One of the idle clips, drawn anew on each call.
    const ClipTransition& IdleClip() const;
    const ClipTransition& HoldingIdle() const { return _data->HoldingIdleAnimationClip; }
    const ClipTransition& MusicListen() const { return _data->MusicListenAnimationClip; }
    const ClipTransition& PlayGuitar() const { return _data->PlayGuitarAnimationClip; }
    const LinearMixer& LocomotionMixer() const { return *_data->LocomotionMixer; }
    const LinearMixer& HoldingLocomotionMixer() const { return *_data->HoldingLocomotionMixer; }

    void ListFields(Fields& fields) override;
};

}  // namespace Units::VipCustomerNpcs
