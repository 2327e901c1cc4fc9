/*
 * Keeps a list of playing effects and works through it once a step: a start lists the effect, and
 * the step advances the listed emitters, unlists those that have run out and then runs the stop
 * actions they owe. Play, Stop and IsPlaying reach the effects below through one shared search.
 * `_isListed` holds an effect to a single place in the list, and `_owesStopAction` carries the
 * debt from a start to the end of that run.
 */
#include "engine/particles/particle_system.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/core/guard.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {
namespace {

/// Visits the enabled effects on and below the node until `visit` returns true, and tells whether it did.
template <class Visit>
bool AnyEffect(Node& top, Visit visit) {
    return top.Search([&](const Node& node) {
        return std::ranges::any_of(node.Components(), [&](const auto& component) {
            auto* effect = dynamic_cast<ParticleSystem*>(component.get());
            return effect && effect->IsEnabled() && visit(*effect);
        });
    });
}

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::ListFields(Fields& fields) {
    _settings.ListFields(fields);
    fields("playOnEnable", _playOnEnable);
    fields("clearOnStop", _clearOnStop);
    fields("stopAction", _stopAction);
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // `_isListed` stays set here. A later step unlists the effect once nothing below it plays
    // either, and with the debt cancelled RunStopAction then does nothing.
    _emitter.StopEmitting();
    _emitter.Clear();
    _owesStopAction = false;
}

void ParticleSystem::Play() {
    AnyEffect(GetNode(), [](ParticleSystem& effect) {
        effect.Start();
        return false;
    });
}

void ParticleSystem::Stop(LivingParticles living) {
    AnyEffect(GetNode(), [living](ParticleSystem& effect) {
        effect._emitter.StopEmitting();
        // `_clearOnStop` belongs to the single effect, so one fading stop may clear some effects
        // of a tree and let others run out.
        if (living == LivingParticles::Clear || effect._clearOnStop) effect._emitter.Clear();
        return false;
    });
}

bool ParticleSystem::IsPlaying() const {
    return _emitter.IsAlive() ||
           AnyEffect(GetNode(), [](const ParticleSystem& effect) { return effect._emitter.IsAlive(); });
}

void ParticleSystem::Start() {
    // A loop that was stopped but still has living particles is no longer emitting, so it gets
    // past this and starts anew.
    if (Loops() && _emitter.IsEmitting()) return;
    auto& systems = SystemOf<ParticleSystems>();
    _emitter.Start(++systems._startCount);
    _owesStopAction = true;
    // A restart while still listed must not add a second entry, or the emitter would advance twice
    // in each step.
    if (!std::exchange(_isListed, true)) systems._playing.emplace_back(this);
}

void ParticleSystem::RunStopAction() {
    // An earlier stop action of this frame may have played it again.
    if (_isListed || !std::exchange(_owesStopAction, false) || _stopAction == StopAction::None) return;
    // By index, since a hook may add components.
    for (size_t i = 0; i < GetNode().Components().size(); ++i) {
        Component& component = *GetNode().Components()[i];
        if (component.IsActive()) Guarded([&] { component.OnParticlesStopped(); });
    }
}

void ParticleSystems::Step() {
    const float deltaTime = Time::Delta();
    for (ParticleSystem* effect : _playing)
        if (effect) effect->_emitter.Step(deltaTime, effect->GetNode().WorldMatrix());

    // IsPlaying looks below the node too, so an effect whose own particles are gone stays listed,
    // and its stop action waits, until the effects below have run out.
    std::erase_if(_playing, [this](ParticleSystem* effect) {
        if (!effect) return true;
        if (effect->IsPlaying()) return false;
        effect->_isListed = false;
        _stopped.emplace_back(effect);
        return true;
    });
    // Last, since stop actions may play effects.
    for (ParticleSystem* effect : _stopped) effect->RunStopAction();
    _stopped.clear();
}

void ParticleSystems::Draw(DrawList& list) const {
    // What lies on the ground goes under what flies above it.
    for (const ParticleFacing facing : {ParticleFacing::Ground, ParticleFacing::Camera})
        for (const ParticleSystem* effect : _playing)
            if (effect && effect->_settings.facing == facing)
                effect->_emitter.Draw(list, effect->GetNode().WorldMatrix());
}

}  // namespace engine
