/*
 * Builds the camera's view once per update. The body moves the node, extensions edit a copy of its
 * pose, the aim turns both the copy and the node, and noise turns the copy alone. Enabled cameras
 * enlist with CameraSystem, which drives the updates.
 */
#include "engine/camera/virtual_camera.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/camera/camera_stages.h"
#include "engine/camera/camera_system.h"
#include "engine/core/guard.h"

namespace engine {
namespace {

template <class Stage>
Stage* EnabledStage(const Node& node) {
    Stage* stage = node.Get<Stage>();
    return stage && stage->IsEnabled() ? stage : nullptr;
}

}  // namespace

REGISTER_TYPE(VirtualCamera);

void VirtualCamera::ListFields(Fields& fields) {
    fields("priority", _priority);
    fields.Optional("follow", _follow);
    fields("fieldOfView", _fieldOfView);
}

void VirtualCamera::OnEnable() {
    _jumpsNext = true;
    SystemOf<CameraSystem>()._cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(SystemOf<CameraSystem>()._cameras, this);
}

void VirtualCamera::SetFollow(Node* target) {
    // Or-ing keeps a jump that is still pending when the same target is set again.
    _jumpsNext |= target != _follow;
    _follow = target;
}

void VirtualCamera::Update(float deltaTime) {
    Node& node = GetNode();
    // _hasJumped lasts until the next update, so the brain can read it later in the same step.
    _hasJumped = std::exchange(_jumpsNext, false);
    if (auto* body = _follow ? EnabledStage<CameraBody>(node) : nullptr) {
        if (_hasJumped) body->ForgetLag();
        node.SetPosition(body->Follow(_follow->Position(), deltaTime));
    }
    _view = {node.Position(), node.Rotation(), _fieldOfView};

    for (const auto& component : node.Components())
        if (auto* extension = dynamic_cast<CameraExtension*>(component.get());
            extension && extension->IsActive())
            Guarded([&] { extension->AfterBody(*this, _view); });

    const auto* aim = EnabledStage<CameraAim>(node);
    if (const std::optional<Vec3> target = aim ? aim->Target(_follow) : std::nullopt) {
        // Aims from the position that the extensions left, not from the node's.
        _view.rotation = LookRotation(*target + aim->TrackedOffset() - _view.position);
        // Stored before the noise is added, or the shake would build up in the node from frame to
        // frame.
        node.SetRotation(_view.rotation);
    }
    if (auto* noise = EnabledStage<CameraNoise>(node)) _view.rotation *= noise->Shake(deltaTime);
}

}  // namespace engine
