#pragma once

#include "engine/particles/particle_system.h"
#include "framework/factories/factory_product.h"
#include "game/effects/particle_so.h"

namespace Effects {

class ParticleFactory;

/// An effect that plays when it is released, and goes back to its pool by itself when it has run out. Its
/// user may turn and scale it freely.
class PooledParticle : public FactorySystem::FactoryProduct {
public:
    /// Null when the node has none.
    ParticleSystem* Particle() const { return _particle; }
    /// Gives it back at once. Unless they are cleared, the living particles still fade out.
    void ManuelSendToPool(bool isWithClear);

    void OnSentPool(bool isInit) override;
    void OnRelease(Vec3 position, Node* parent) override;
    int GetPoolIndex() const override { return particleData->PoolIndex; }

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnParticlesStopped() override;

private:
    const ParticleSo* particleData = nullptr;
    ParticleSystem* _particle = nullptr;
    Vec3 _initialLossyScale = kOne;
    Vec3 _initialEuler = kZero;
    ParticleFactory* _particleFactory = nullptr;
};

}  // namespace Effects
