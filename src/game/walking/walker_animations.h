#pragma once

#include "engine/animation/animation_player.h"
#include "engine/animation/linear_mixer.h"
#include "engine/navigation/nav_agent.h"
#include "framework/prelude.h"

namespace Units {

/// The value of the "Speed" parameter that keeps the feet in step with the ground.
inline float PaceOf(const NavAgent& agent) {
    return glm::length(agent.Velocity());
}

/// Plays a walking character's clips, which a data asset of the type `Data` lists.
template <class Data>
class WalkerAnimations : public Component {
protected:
    void SetSpeed(float value) { _player->SetFloat(Speed, value); }

    AnimationPlayer* _player = nullptr;
    const Data* _data = nullptr;

private:
    static inline const ParameterId Speed = ParameterIdOf("Speed");
};

}  // namespace Units
