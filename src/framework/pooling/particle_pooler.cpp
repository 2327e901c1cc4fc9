/*
 * Plays the effect on each node taken from a pool and, where the pool asks for it and the effect
 * does not loop, starts a routine that switches the node off once the effect is over.
 */
#include "framework/pooling/particle_pooler.h"

#include "framework/timers/better_wait_for_seconds.h"

namespace TW::Kessit::Utilities {
namespace {

/// Looks ever more rarely.
Routine SwitchOffWhenOver(Handle<ParticleSystem> effect) {
    // Each wait is 2 to the power of the last: 0.5, then about 1.41, 2.67 and 6.3 s. The handle is
    // tested again after each one, as the effect may have gone meanwhile.
    for (float wait = 0.5f; effect && effect->IsPlaying(); wait = std::exp2(wait))
        co_await BetterWaitForSeconds::WaitRealtime(wait);
    if (effect) effect->GetNode().SetActive(false);
}

}  // namespace

REGISTER_TYPE(ParticlePooler);

void ParticlePool::ListFields(Fields& fields) {
    RingPool::ListFields(fields);
    fields("AutoDeactivate", AutoDeactivate);
}

ParticleSystem& ParticlePooler::HandOut(Node& node, std::string_view tag) {
    auto& effect = node.Require<ParticleSystem>();
    effect.Play();
    const auto pool = std::ranges::find(Pools, tag, &Pool::Tag);
    if (pool != Pools.end() && pool->AutoDeactivate && !effect.Loops())
        StartRoutine(SwitchOffWhenOver(&effect));
    return effect;
}

}  // namespace TW::Kessit::Utilities
