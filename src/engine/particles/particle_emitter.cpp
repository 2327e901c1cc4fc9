/*
 * Simulates the particles of one effect and draws each as a rectangle. A step first moves and ages
 * the living ones, then turns the distance and time covered into new ones. World particles go
 * through the emitter's matrix once, at birth, and local ones at each draw. Fractions of a
 * particle still owed carry over from step to step, so low rates also come out right on short
 * frames.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// An emitter that moves further in one step has been put somewhere else, and leaves no trail on the way.
constexpr float kLongestStride = 3.f;

// Degrees from the z axis towards the x axis: a matrix whose z axis points along the world's x
// gives 90.
float HeadingOf(const Mat4& placement) {
    return std::atan2(placement[2].x, placement[2].z) * kDegreesPerRadian;
}

// Measures the y axis alone, so it holds for a uniform scale.
float ScaleOf(const Mat4& placement) {
    return glm::length(Vec3(placement[1]));
}

}  // namespace

void ParticleEmitter::Start(uint64_t seed) {
    _particles.reserve(_settings.maxParticles);
    _random = RandomGenerator(seed);
    _time = _owedForTime = _owedForDistance = 0.f;
    // Otherwise a restart would count the way from the last recorded position as a stride.
    _hasLastPosition = false;
    _emitting = true;
}

void ParticleEmitter::Step(float deltaTime, const Mat4& placement) {
    for (Particle& particle : _particles) Move(particle, deltaTime);
    // One that is exactly as old as its lifetime stays: a loop of that length replaces it only in the next
    // step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age > particle.lifetime; });
    // Emission follows the move above because Emit moves each new particle by its own age; the
    // other way round they would move twice.
    if (!_emitting) return;
    EmitOverDistance(placement);
    EmitOverTime(deltaTime, placement);
}

void ParticleEmitter::EmitOverTime(float deltaTime, const Mat4& placement) {
    // One pass for each round of the loop that this step touches.
    for (float left = deltaTime; left > 0.f && _emitting;) {
        // With a duration of 1, `_time` at 0.9 and 0.25 left, this pass ends at 1 and leaves 0.15
        // for the next round.
        const float stepEnd = _time + left;
        const float end = std::min(stepEnd, _settings.duration);
        left = stepEnd - end;

        for (const Burst& burst : _settings.bursts) {
            // The end is excluded, so a burst on the border between two steps fires once, in the
            // later one.
            if (burst.time < _time || burst.time >= end) continue;
            for (int i = 0; i < burst.count; ++i) Emit(placement, stepEnd - burst.time);
        }
        // At 10 a second, a step of 0.25 owes 2.5: two particles leave, aged 0.15 and 0.05, and
        // 0.5 stays owed.
        _owedForTime += _settings.rateOverTime * (end - _time);
        while (_owedForTime >= 1.f) Emit(placement, left + --_owedForTime / _settings.rateOverTime);

        _time = end;
        if (_time >= _settings.duration) {
            _time = 0.f;
            _emitting = _settings.loop;
        }
    }
}

void ParticleEmitter::EmitOverDistance(const Mat4& placement) {
    const Vec3 position = placement[3];
    const Vec3 stride = _hasLastPosition ? position - _lastPosition : kZero;
    _lastPosition = position;
    _hasLastPosition = true;
    // The new position is already recorded, so the next stride starts from there.
    if (glm::length(stride) > kLongestStride) return;

    // At 2 per unit, a stride of 1.25 owes 2.5: particles start 0.75 and 0.25 behind the emitter,
    // and 0.5 stays owed.
    _owedForDistance += _settings.rateOverDistance * glm::length(stride);
    while (_owedForDistance >= 1.f) {
        Mat4 earlier = placement;
        earlier[3] -= Vec4(Normalized(stride) * (--_owedForDistance / _settings.rateOverDistance), 0.f);
        Emit(earlier, 0.f);
    }
}

void ParticleEmitter::Emit(const Mat4& placement, float age) {
    const ParticleSettings& s = _settings;
    // A particle that finds no room is dropped, not postponed, as the callers have already paid
    // for it.
    if (std::ssize(_particles) >= s.maxParticles) return;

    const Ray start = PickStart();
    Particle particle{.position = start.origin + kRight * (_leftIsNext ? -s.sideOffset : s.sideOffset),
                      .velocity = start.direction * Pick(s.speed),
                      .color = {},
                      .lifetime = Pick(s.lifetime),
                      .size = Pick(s.size),
                      .rotation = Pick(s.rotation),
                      .spin = Pick(s.spin),
                      .tumble = Pick(s.tumble),
                      .mirrored = _leftIsNext};
    // Without an offset this stays false, so no particle is mirrored.
    _leftIsNext = !_leftIsNext && s.sideOffset != 0.f;
    if (!s.colors.empty()) particle.color = s.colors[_random.Range(0, static_cast<int>(s.colors.size()))];

    if (s.space == ParticleSpace::World) {
        // The 1 applies the matrix's translation; the 0 below keeps it out of the velocity.
        particle.position = placement * Vec4(particle.position, 1.f);
        particle.velocity = placement * Vec4(particle.velocity, 0.f);
        particle.size *= ScaleOf(placement);
        if (s.facing == ParticleFacing::Ground) particle.rotation += HeadingOf(placement);
    }
    Move(particle, age);
    // This also keeps out lifetimes of zero, by which Draw would divide.
    if (particle.age < particle.lifetime) _particles.push_back(particle);
}

void ParticleEmitter::Move(Particle& particle, float deltaTime) const {
    particle.age += deltaTime;
    particle.velocity.y -= _settings.gravity * deltaTime;
    // Dividing can't turn the velocity round, however long the step: drag 5 over 0.5 seconds
    // leaves 1 / 3.5 of it, where multiplying by 1 - 2.5 would reverse it.
    particle.velocity /= 1.f + _settings.drag * deltaTime;
    particle.position += particle.velocity * deltaTime;
}

Ray ParticleEmitter::PickStart() {
    const float around = Pick({0.f, 2.f * kPi});
    const Vec3 outwards(std::cos(around), 0.f, std::sin(around));
    // A unit vector whose height is `rise`; the clamp keeps rounding from giving the root a
    // negative number.
    const auto leaning = [&](float rise) {
        return outwards * std::sqrt(Clamp01(1.f - rise * rise)) + kUp * rise;
    };

    switch (_settings.shape) {
        case EmitterShape::Cone:
            // The root spreads the starts evenly over the disc, which would otherwise crowd at its
            // middle. An even pick of the height does the same for directions: an angle of 60
            // picks from 0.5 to 1.
            return {outwards * (_settings.radius * std::sqrt(Pick({0.f, 1.f}))),
                    leaning(Pick({std::cos(_settings.angle * kRadiansPerDegree), 1.f}))};
        case EmitterShape::Sphere: {
            const Vec3 direction = leaning(Pick({-1.f, 1.f}));
            // Volume grows with the cube, so an eighth of the particles start within half the
            // radius.
            return {direction * (_settings.radius * std::cbrt(Pick({0.f, 1.f}))), direction};
        }
        case EmitterShape::Ring: break;
    }
    return {outwards * _settings.radius, outwards};
}

void ParticleEmitter::Draw(DrawList& list, const Mat4& placement) const {
    const ParticleSettings& s = _settings;
    const Brush brush{s.onTop ? DrawSpace::WorldOnTop : DrawSpace::World,
                      s.sprite ? s.sprite->texture.get() : nullptr};
    const float aspect = s.sprite ? s.sprite->Size().x / s.sprite->Size().y : 1.f;
    const Rect uv = s.sprite ? s.sprite->Uv() : Rect{};
    const Mat4 toWorld = s.space == ParticleSpace::Local ? placement : Mat4(1.f);
    const float scale = ScaleOf(toWorld);
    const bool flat = s.facing == ParticleFacing::Ground;
    // World particles took their heading at birth, and the identity adds none here.
    const float heading = flat ? HeadingOf(toWorld) : 0.f;
    const Vec3 right = flat ? kRight : list.camera.Right();
    const Vec3 up = flat ? kForward : list.camera.Up();

    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * scale * s.sizeOverLife.Evaluate(life) / 2.f;
        const float turn = (heading + particle.rotation + particle.spin * particle.age) * kRadiansPerDegree;
        // Narrows the width to nothing and then mirrors it: at 180 degrees a second, it is edge-on
        // after half a second.
        const float flip = std::cos(particle.tumble * particle.age * kRadiansPerDegree);
        const Vec3 x = (right * std::cos(turn) - up * std::sin(turn)) *
                       (half * aspect * (particle.mirrored ? -flip : flip));
        const Vec3 y = (right * std::sin(turn) + up * std::cos(turn)) * half;
        Color color = particle.color;
        color.a *= s.alphaOverLife.Evaluate(life);
        const Mat4 plane(Vec4(x, 0.f), Vec4(y, 0.f), Vec4(0.f), toWorld * Vec4(particle.position, 1.f));
        list.AddRect(brush, plane, {-1.f, -1.f, 2.f, 2.f}, uv, color);
    }
}

}  // namespace engine
