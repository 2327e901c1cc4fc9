/*
 * Binds the customer's clips and mixers to a data asset, and draws an idle clip from it at random
 * whenever one is played.
 */
#include "game/vip_customers/vip_customer_animations.h"

#include "framework/utilities/enumerable_extensions.h"

namespace Units::VipCustomerNpcs {

REGISTER_TYPE(VipCustomerAnimationsSo);
REGISTER_TYPE(VipCustomerAnimations);

void VipCustomerAnimationsSo::ListFields(Fields& fields) {
    fields.Required("IdleAnimationClips", IdleAnimationClips);
    fields.Required("HoldingIdleAnimationClip", HoldingIdleAnimationClip);
    // The mixers are not marked as required, unlike the clips.
    fields("LocomotionMixer", LocomotionMixer);
    fields("HoldingLocomotionMixer", HoldingLocomotionMixer);
    fields.Required("MusicListenAnimationClip", MusicListenAnimationClip);
    fields.Required("PlayGuitarAnimationClip", PlayGuitarAnimationClip);
}

void VipCustomerAnimations::ListFields(Fields& fields) {
    fields("animationPlayer", _player);
    fields("employeeAnimationsSo", _data);
}

// The draw needs at least one clip in the list, and the same clip may come up twice running.
const ClipTransition& VipCustomerAnimations::IdleClip() const {
    return TW::Kessit::Utilities::EnumerableExtensions::RandomItem(_data->IdleAnimationClips);
}

}  // namespace Units::VipCustomerNpcs
