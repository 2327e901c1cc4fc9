#pragma once

#include "framework/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace Units::Players {

/// The dust and the footprints of the walking player.
class PlayerEffects : public Component {
public:
    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();
    void Stop();

    ParticleSystem* walkDustPs = nullptr;
    ParticleSystem* footPrintPs = nullptr;
};

}  // namespace Units::Players
