/*
 * Adds blend shapes and a skeleton's pose to the mesh that the base class draws. Weights and joint
 * matrices live in this object and the instance only refers to them, so they must stay untouched
 * until the list has been drawn.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/pose.h"
#include "engine/assets/model.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_TYPE(SkinnedMeshRenderer);

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    FitWeightsToMesh();
    return _blendWeights.at(index);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    FitWeightsToMesh();
    _blendWeights.at(index) = weight;
}

void SkinnedMeshRenderer::OnCreate() {
    _player = GetNode().GetInParents<AnimationPlayer>();
}

Vec3 SkinnedMeshRenderer::Reach(Vec3 halfSize) const {
    // Arms and gates swing out about as far as the mesh is wide, and blend shapes overshoot.
    constexpr float kSlack = 1.3f;
    // A half size of (1, 2, 0.5) becomes (1.3, 2.6, 1.3).
    return glm::max(halfSize, std::max(halfSize.x, halfSize.z)) * kSlack;
}

void SkinnedMeshRenderer::Deform(MeshInstance& instance) {
    FitWeightsToMesh();
    instance.blendWeights = _blendWeights;

    const Skeleton* skeleton = instance.mesh->skeleton;
    // Without joints the instance shows the mesh at rest, though its blend shapes still apply.
    if (!skeleton || !_player) return;
    _joints.resize(skeleton->joints.size());
    Pose pose(*skeleton);
    _player->AddTo(pose);
    pose.ComputeSkinMatrices(_joints);
    instance.joints = _joints;
}

// SetMesh gives no notice of a new mesh, so each use of the weights calls this first. Added shapes
// start at 0, and surplus weights are dropped.
void SkinnedMeshRenderer::FitWeightsToMesh() const {
    _blendWeights.resize(GetMesh() ? GetMesh()->blendShapes.size() : 0);
}

}  // namespace engine
