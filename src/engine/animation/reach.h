#pragma once

#include <span>

#include "engine/animation/linear_mixer.h"
#include "engine/assets/model_mesh.h"
#include "engine/assets/model_rig.h"

namespace engine {

/// Some of a figure's vertices: those that a joint moves more than any other does.
struct ReachPart {
    JointId joint{};
    /// The share of them, the nearest first, that count; below 1 leaves out thin ornaments that stick out.
    float share = 1;
};

/// How far the parts of a skinned mesh reach out on the ground from the vertical through its pivot, the
/// farthest of its rest pose and of every pose of the gaits: each mix plays its two clips through their
/// cycles together, as a mixer does, and a clip on its own is a mix of it with itself. A mesh without a
/// skeleton reaches as far as any of its vertices.
float MeasureReach(const Mesh& mesh, std::span<const ReachPart> parts,
                   std::span<const LinearMixer::Mix> gaits);

}  // namespace engine
