#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its node by a velocity under gravity. It collides with nothing.
class Body final : public Component {
public:
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }

    void OnFixedStep() override;

private:
    Vec3 _velocity = kZero;
};

}  // namespace engine
