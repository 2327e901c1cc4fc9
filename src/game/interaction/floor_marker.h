#pragma once

#include "framework/prelude.h"

namespace InteractableSystem {

// The outline on the floor that swells by one unit while the player stands in it. Its node has a
// `SpriteRenderer` and rests at scale 1.

void GrowFloorMarker(Node& sprite);
void ShrinkFloorMarker(Node& sprite);

}  // namespace InteractableSystem
