#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace engine {

REGISTER_TYPE(Body);

void Body::OnFixedStep() {
    // The mean velocity over the step keeps it exactly on its parabola.
    const Vec3 gain = kGravity * Time::kFixedDelta;
    GetNode().SetPosition(GetNode().Position() + (_velocity + gain / 2.f) * Time::kFixedDelta);
    _velocity += gain;
}

}  // namespace engine
