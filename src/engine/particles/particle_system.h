#pragma once

#include "engine/particles/particle_emitter.h"
#include "engine/scene/component.h"

namespace engine {

/// What happens once an effect and the effects below it have run out.
enum class StopAction {
    None,
    Callback,  ///< The active components of its node get `OnParticlesStopped`.
};

constexpr auto EnumNames(StopAction) {
    return std::array{"None", "Callback"};
}

/// What stopping does with the particles that are alive.
enum class LivingParticles { Fade, Clear };

/// A particle effect. `Play`, `Stop` and `IsPlaying` take in the effects on the active nodes below it.
/// Switching it off ends it at once, without the stop action.
///
/// Fields: those of `ParticleSettings`, and
///   playOnEnable  (false)
///   clearOnStop   every `Stop` clears, as suits a sign that must go when its reason does (false)
///   stopAction    "None" or "Callback"
class ParticleSystem : public Component {
public:
    /// Starts from the beginning; a loop that is already running just goes on.
    void Play();
    void Stop(LivingParticles living = LivingParticles::Fade);
    /// Whether anything is still emitting or alive.
    bool IsPlaying() const;

    bool Loops() const { return _settings.loop; }
    void SetStopAction(StopAction action) { _stopAction = action; }
    std::span<const Particle> Particles() const { return _emitter.Particles(); }

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystems;

    void Start();
    void RunStopAction();

    ParticleSettings _settings;
    ParticleEmitter _emitter{_settings};
    StopAction _stopAction = StopAction::None;
    bool _playOnEnable = false;
    bool _clearOnStop = false;
    bool _isListed = false;
    bool _owesStopAction = false;
};

/// The world's playing effects. Those at rest are not in it, and cost nothing.
class ParticleSystems {
public:
    void Step();
    void Draw(DrawList& list) const;

private:
    friend class ParticleSystem;

    std::vector<Handle<ParticleSystem>> _playing;
    std::vector<Handle<ParticleSystem>> _stopped;
    uint64_t _startCount = 0;
};

}  // namespace engine
