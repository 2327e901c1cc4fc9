#pragma once

#include <array>

#include "framework/factories/factory.h"
#include "game/effects/pooled_particle.h"

namespace Effects {

/// The pools of the store's effects, one for each kind. The caller starts an effect with `OnRelease`.
class ParticleFactory : public FactorySystem::BaseLeveledFactory<PooledParticle> {
public:
    PooledParticle& GetConfettiParticle() { return GetProduct(confettiParticleSo->PoolIndex); }
    PooledParticle& GetMusicalParticle() { return GetProduct(musicalParticleSo->PoolIndex); }
    PooledParticle& GetHireParticle() { return GetProduct(hireParticleSo->PoolIndex); }
    PooledParticle& GetUpgradeParticle() { return GetProduct(upgradeParticleSo->PoolIndex); }
    PooledParticle& GetPlantUpgradeParticle() { return GetProduct(plantUpgradeParticleSo->PoolIndex); }
    PooledParticle& GetPlantIdleParticle() { return GetProduct(plantIdleParticleSo->PoolIndex); }

    /// Whether the next plant gets a sparkle: true once in every ten calls.
    bool CanPlayIdleParticle();

    void ListFields(Fields& fields) override;
    void OnFirstFrame() override;

private:
    static constexpr int kPlantsPerSparkle = 10;

    const ParticleSo* confettiParticleSo = nullptr;
    const ParticleSo* musicalParticleSo = nullptr;
    const ParticleSo* hireParticleSo = nullptr;
    const ParticleSo* upgradeParticleSo = nullptr;
    const ParticleSo* plantUpgradeParticleSo = nullptr;
    const ParticleSo* plantIdleParticleSo = nullptr;

    int _randomIdx = 0;
    std::array<bool, kPlantsPerSparkle> _randomIdle{};
};

}  // namespace Effects
