#pragma once

#include "engine/assets/model_mesh.h"
#include "framework/prelude.h"

namespace Units {

/// How far a person reaches out from the middle of the floor it stands on, as it is drawn standing, walking
/// and carrying: its head with hair and hat, and its torso with what it wears there. Arms, hands, legs
/// and what they carry are left out, as they swing clear of others, and so is the outer quarter of the
/// head, where a thin leaf or feather may stick out. Measured once for each figure of the world.
float FigureReach(const Mesh& figure);

/// Whether the mesh is a person's, which `FigureReach` can measure.
bool IsFigure(const Mesh& mesh);

}  // namespace Units
