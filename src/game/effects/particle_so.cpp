#include "game/effects/particle_so.h"

namespace Effects {

REGISTER_TYPE(ParticleSo);

}  // namespace Effects
