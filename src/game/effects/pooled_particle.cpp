/*
 * Takes an effect through its life in the pool. `OnCreate` notes the node's resting scale and
 * rotation, `OnRelease` plays the particles, and the effect goes back either through
 * `ManuelSendToPool` or when the particle system reports that it has stopped.
 */
#include "game/effects/pooled_particle.h"

#include "game/effects/particle_factory.h"

namespace Effects {

REGISTER_TYPE(PooledParticle);

void PooledParticle::ManuelSendToPool(bool isWithClear) {
    if (_particle) _particle->Stop(isWithClear ? LivingParticles::Clear : LivingParticles::Fade);
    _particleFactory->AddToPool(*this);
}

void PooledParticle::OnSentPool(bool isInit) {
    Node& node = GetNode();
    // Otherwise it stays on, so that its last particles can fade.
    if (isInit) node.SetActive(false);
    SetIsActive(false);
    node.SetParent(PoolParent(), Keep::LocalPose);
    // Undoes the scale and turn that the last user gave it, so that the next one starts from the
    // values noted in `OnCreate`.
    node.SetLocalScale(_initialLossyScale);
    node.SetLocalEuler(_initialEuler);
}

void PooledParticle::OnRelease(Vec3 position, Node* parent) {
    FactoryProduct::OnRelease(position, parent);
    if (_particle) _particle->Play();
}

void PooledParticle::ListFields(Fields& fields) {
    fields.Inject(_particleFactory);
    fields("particleData", particleData);
}

void PooledParticle::OnCreate() {
    FactoryProduct::OnCreate();
    _initialLossyScale = GetNode().LocalScale();
    _initialEuler = GetNode().LocalEuler();
    _particle = GetNode().Get<ParticleSystem>();
    // Without this the system would not report its end, and an effect that ran out would not
    // return by itself.
    if (_particle) _particle->SetStopAction(StopAction::Callback);
}

void PooledParticle::OnParticlesStopped() {
    GetNode().SetActive(false);
    _particleFactory->AddToPool(*this);
}

}  // namespace Effects
