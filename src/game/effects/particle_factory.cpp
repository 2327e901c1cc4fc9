/*
 * Rations the idle sparkle with a ring of ten flags, one of which is set on the first frame, and
 * lists the assets whose indices choose the pools.
 */
#include "game/effects/particle_factory.h"

namespace Effects {

REGISTER_TYPE(ParticleFactory);

// Steps before it reads, so the first call looks at slot 1. With slot 3 set, calls 3, 13 and 23
// give true; with slot 0 set, calls 10 and 20.
bool ParticleFactory::CanPlayIdleParticle() {
    _randomIdx = (_randomIdx + 1) % kPlantsPerSparkle;
    return _randomIdle[_randomIdx];
}

void ParticleFactory::ListFields(Fields& fields) {
    BaseLeveledFactory::ListFields(fields);
    fields("confettiParticleSo", confettiParticleSo);
    fields("musicalParticleSo", musicalParticleSo);
    fields("hireParticleSo", hireParticleSo);
    fields("upgradeParticleSo", upgradeParticleSo);
    fields("plantUpgradeParticleSo", plantUpgradeParticleSo);
    fields("plantIdleParticleSo", plantIdleParticleSo);
}

void ParticleFactory::OnFirstFrame() {
    _randomIdle[Random::Range(0, kPlantsPerSparkle)] = true;
}

}  // namespace Effects
