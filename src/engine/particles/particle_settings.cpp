/*
 * Reads an effect's settings field by field and rejects values that the emitter can't work with by
 * throwing a ContentError. The checks run once all fields are listed, since a burst's time is
 * judged against the duration.
 */
#include "engine/particles/particle_settings.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10000;
// The emitter makes one pass for each round within a step, and a looping duration of zero would
// never use the step up.
constexpr float kShortestDuration = 0.01f;

void CheckAmount(const std::string& name, float amount) {
    if (amount < 0.f || amount > kMostParticles)
        throw ContentError(name + ": must be from 0 to " + std::to_string(kMostParticles));
}

void Check(const ParticleSettings& settings) {
    if (settings.duration < kShortestDuration) throw ContentError("duration: too short");
    // A negative drag could bring the divisor in the emitter's Move to zero.
    if (settings.drag < 0.f) throw ContentError("drag: must not be negative");
    CheckAmount("rateOverTime", settings.rateOverTime);
    CheckAmount("rateOverDistance", settings.rateOverDistance);
    CheckAmount("maxParticles", static_cast<float>(settings.maxParticles));
    for (const Burst& burst : settings.bursts) {
        CheckAmount("bursts: count", static_cast<float>(burst.count));
        // The emitter fires bursts before the end of a round, so one exactly at the duration would
        // never come.
        if (burst.time < 0.f || burst.time >= settings.duration)
            throw ContentError("bursts: time: must lie within the duration");
    }
}

}  // namespace

// The time goes unchecked here, as a burst doesn't know the duration.
void Burst::ListFields(Fields& fields) {
    fields("time", time);
    fields("count", count);
}

void ParticleSettings::ListFields(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("rateOverTime", rateOverTime);
    fields("rateOverDistance", rateOverDistance);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("sideOffset", sideOffset);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("tumble", tumble);
    fields("colors", colors);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("space", space);
    fields("facing", facing);
    fields.Optional("sprite", sprite);
    fields("onTop", onTop);
    Check(*this);
}

}  // namespace engine
