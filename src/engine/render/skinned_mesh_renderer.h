#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

class AnimationPlayer;

/// Shows a mesh with its blend shapes, in the pose of the `AnimationPlayer` on its node or above it.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// 0 leaves a shape out and 100 applies all of it; weights beyond these overshoot. An index that the mesh
    /// does not have throws std::out_of_range.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    void OnCreate() override;

private:
    Vec3 Reach(Vec3 halfSize) const override;
    void Deform(MeshInstance& instance) override;
    void FitWeightsToMesh() const;

    mutable std::vector<float> _blendWeights;
    Handle<AnimationPlayer> _player;
    std::vector<Mat4> _joints;
};

}  // namespace engine
