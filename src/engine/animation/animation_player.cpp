/*
 * Ties a CrossFader to a component and keeps a list of the players whose clocks need moving.
 * Playing or enabling puts an active player on the list through Wake; Step drops those that are
 * inactive or at rest and advances the others by the frame's time. Float parameters are kept here
 * too, and the one named "Speed" drives the mixers.
 */
#include "engine/animation/animation_player.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/assets/model_rig.h"
#include "engine/time/time.h"

namespace engine {
namespace {

const ParameterId kSpeed = ParameterIdOf("Speed");

}  // namespace

REGISTER_TYPE(AnimationPlayer);

void AnimationPlayer::ListFields(Fields& fields) {
    fields("playAtStart", _playAtStart);
}

void AnimationPlayer::OnCreate() {
    // A component that was created earlier may have played something.
    if (_playAtStart && _fader.IsAtRest()) Play(*_playAtStart);
}

void AnimationPlayer::StartSettled(const ClipTransition& transition) {
    if (!_fader.IsAtRest()) return;
    Play(transition);
    // The huge step is clamped at the end of the clip, so one that plays forwards shows its last
    // frame at once.
    if (!transition.loop) _fader.Advance(std::numeric_limits<float>::max(), 0.f);
}

void AnimationPlayer::Play(const ClipTransition& transition) {
    _fader.Play(transition);
    Wake();
}

void AnimationPlayer::Play(const LinearMixer& mixer) {
    _fader.Play(mixer);
    Wake();
}

bool AnimationPlayer::IsPlaying(const ClipTransition& transition) const {
    return transition.clip && _fader.IsPlaying(*transition.clip);
}

float AnimationPlayer::MixerParameter() const {
    return GetFloat(kSpeed);
}

void AnimationPlayer::SetMixerParameter(float value) {
    SetFloat(kSpeed, value);
}

float AnimationPlayer::GetFloat(ParameterId id) const {
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    return found != _parameters.end() ? found->value : 0.f;
}

void AnimationPlayer::SetFloat(ParameterId id, float value) {
    const auto found = std::ranges::find(_parameters, id, &Parameter::id);
    if (found != _parameters.end())
        found->value = value;
    else
        _parameters.push_back({id, value});
}

void AnimationPlayer::Wake() {
    // IsActive comes first: were an inactive player marked awake, OnEnable would find the mark and
    // not list it. The mark also keeps a player from being listed, and so advanced, twice.
    if (IsActive() && !std::exchange(_isAwake, true)) SystemOf<AnimationPlayers>()._awake.emplace_back(this);
}

void AnimationPlayers::Step() {
    std::erase_if(_awake, [](AnimationPlayer* player) {
        if (!player) return true;
        // The mark is cleared as the entry goes, so that a later Wake can list the player again.
        player->_isAwake = player->IsActive() && !player->_fader.IsAtRest();
        return !player->_isAwake;
    });
    const float deltaTime = Time::Delta();
    for (AnimationPlayer* player : _awake) player->_fader.Advance(deltaTime, player->MixerParameter());
}

}  // namespace engine
