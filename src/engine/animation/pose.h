#pragma once

#include <array>
#include <span>

#include "engine/assets/model_rig.h"

namespace engine {

/// The weighted mean of any number of clips on one skeleton. With no clip added it is the rest pose.
class Pose {
public:
    explicit Pose(const Skeleton& skeleton);

    /// Mixes in the clip as it is at `time`. Joints that it does not name count as being at rest.
    void Add(const Clip& clip, float time, float weight);

    /// One matrix for each joint, which takes a vertex from its modelled place to its posed one.
    void ComputeSkinMatrices(std::span<Mat4> matrices) const;

private:
    const Skeleton& _skeleton;
    std::array<JointPose, Skeleton::kMaxJoints> _joints;
    float _weight = 0.f;
};

}  // namespace engine
