#pragma once

#include <vector>

#include "engine/animation/linear_mixer.h"
#include "engine/assets/model_mesh.h"
#include "framework/prelude.h"

namespace Units {

/// How far a person reaches out from the middle of the floor it stands on, as it is drawn in whatever it
/// plays: its head with hair and hat, and its torso with what it wears there. Arms, hands, legs and what they
/// carry are left out, as they swing clear of others, and so is the outer quarter of the head, where a thin
/// leaf or feather may stick out. Measured once for each figure and set of gaits of the world.
float FigureReach(const Node& figure);

/// Every clip that the person's node can play, from its components and the data that they name, each on its
/// own; and its mixers' clips as far as its fastest pace takes them, with the blend at that pace.
std::vector<LinearMixer::Mix> PlayedGaits(const Node& figure);

/// Whether the mesh is a person's, which `FigureReach` can measure.
bool IsFigure(const Mesh& mesh);

}  // namespace Units
