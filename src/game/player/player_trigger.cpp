#include "game/player/player_trigger.h"

#include "engine/assets/model_rig.h"
#include "engine/camera/camera.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Units::Players {

namespace {

const JointId kWaist = JointIdOf("hips");

/// A camera that looks nearly level shows no floor behind him.
constexpr float kLeastDownwardLook = 0.1f;

}  // namespace

REGISTER_TYPE(PlayerTrigger);

Vec3 PlayerTrigger::ShownPoint() const {
    return GetNode().Position() + ShownOffset();
}

Vec3 PlayerTrigger::ShownOffset() const {
    const Camera* camera = Camera::Main();
    if (!camera) return kZero;
    const Vec3 view = camera->GetNode().Forward();
    if (-view.y < kLeastDownwardLook) return kZero;
    const Vec3 down = view * (WaistHeight() / -view.y);
    return {down.x, 0, down.z};
}

float PlayerTrigger::WaistHeight() const {
    const auto* renderer = GetNode().Get<SkinnedMeshRenderer>();
    const Mesh* mesh = renderer ? renderer->GetMesh() : nullptr;
    if (!mesh || !mesh->skeleton) return 0;
    const auto& joints = mesh->skeleton->joints;
    const auto waist = std::ranges::find(joints, kWaist, &Joint::id);
    if (waist == joints.end()) return 0;
    // The joint stands where its bind matrix takes the model's origin.
    return glm::inverse(waist->inverseBind)[3].y * GetNode().WorldScale().y;
}

/// A line from the floor up to his waist, so that it meets the volumes of the fixtures at any height.
Shape PlayerTrigger::WorldShape() const {
    const Vec3 floor = ShownPoint();
    return CapsuleShape{floor, floor + kUp * WaistHeight(), 0};
}

}  // namespace Units::Players
