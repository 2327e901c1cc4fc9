#pragma once

#include "engine/particles/particle_system.h"
#include "framework/pooling/ring_pooler.h"

namespace TW::Kessit::Utilities {

struct ParticlePool : RingPool {
    /// Switches an effect that does not loop off some time after it has run out.
    bool AutoDeactivate = false;

    void ListFields(Fields& fields);
};

/// The scene's named pools of effects, which play when they are spawned.
class ParticlePooler : public RingPooler<ParticlePooler, ParticleSystem, ParticlePool> {
    ParticleSystem& HandOut(Node& node, std::string_view tag) override;
};

}  // namespace TW::Kessit::Utilities
