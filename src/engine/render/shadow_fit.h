#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// Lays the light's shadow map over the floor that the camera sees. The map moves in whole
/// texels and changes size in steps, so the edges of shadows hold still while the camera moves.
void FitShadowMap(const DrawCamera& camera, DrawLight& light);

}  // namespace engine
