#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/random.h"
#include "engine/particles/particle_settings.h"

namespace engine {

class DrawList;

struct Particle {
    Vec3 position = kZero;  ///< In the settings' space, as is the velocity.
    Vec3 velocity = kZero;
    Color color;
    float age = 0.f;
    float lifetime = 0.f;
    float size = 0.f;
    float rotation = 0.f;
    float spin = 0.f;
    float tumble = 0.f;
    bool mirrored = false;
};

/// The simulation behind a `ParticleSystem`: it emits, moves and draws the particles of one effect.
/// `placement` is always the emitter's matrix from its own space to the world.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleSettings& settings) : _settings(settings) {}

    /// Begins the emission from its start. Particles that are still alive stay.
    void Start(uint64_t seed);
    void StopEmitting() { _emitting = false; }
    void Clear() { _particles.clear(); }

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    std::span<const Particle> Particles() const { return _particles; }

    void Step(float deltaTime, const Mat4& placement);
    void Draw(DrawList& list, const Mat4& placement) const;

private:
    void EmitOverTime(float deltaTime, const Mat4& placement);
    void EmitOverDistance(const Mat4& placement);
    /// `age` is how long before the end of this step the particle was due, so slow frames leave no clumps.
    void Emit(const Mat4& placement, float age);
    void Move(Particle& particle, float deltaTime) const;
    Ray PickStart();
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }

    const ParticleSettings& _settings;
    std::vector<Particle> _particles;
    /// Its own, so that effects never disturb the game's draws.
    RandomGenerator _random{0};
    float _time = 0.f;
    float _owedForTime = 0.f;
    float _owedForDistance = 0.f;
    Vec3 _lastPosition = kZero;
    bool _hasLastPosition = false;
    bool _emitting = false;
    bool _leftIsNext = false;
};

}  // namespace engine
