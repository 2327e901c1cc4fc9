#pragma once

#include "engine/camera/camera_view.h"
#include "engine/scene/node.h"

namespace engine {

/// A view that the `CameraBrain` shows while it has the highest priority. It is its node's pose, as moved by
/// the stages on that node (see camera_stages.h). It keeps following while another one is shown.
///
/// Fields:
///   priority     (10)
///   follow       a node (none)
///   fieldOfView  vertical, in degrees (40)
class VirtualCamera : public Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    /// Without a target, or once it is destroyed, the camera stays where it is.
    Node* Follow() const { return _follow; }
    /// The camera jumps to the new target; if it is being shown, the brain blends over the jump.
    void SetFollow(Node* target);

    /// As of the last update.
    const CameraView& View() const { return _view; }

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    friend class CameraSystem;

    void Update(float deltaTime);

    int _priority = 10;
    Handle<Node> _follow;
    float _fieldOfView = CameraView{}.fieldOfView;
    CameraView _view;
    /// It has no earlier place to lag behind at.
    bool _jumpsNext = true;
    bool _hasJumped = false;
};

}  // namespace engine
