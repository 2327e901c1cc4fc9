#include "game/camera/camera_top_bar_inset.h"

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace CameraSystem {

REGISTER_TYPE(CameraTopBarInset);

void CameraTopBarInset::AfterBody(VirtualCamera& camera, CameraView& view) {
    const Node* target = camera.Follow();
    if (!target) return;
    const Vec3 up = view.rotation * kUp;
    const Vec3 toTarget = target->Position() - view.position;
    const float depth = glm::dot(toTarget, view.rotation * kForward);
    if (depth <= 0.f) return;
    // The middle of the open part lies below the middle of the screen by the covered share of half the
    // screen's height. Raising the camera along its own up axis lowers the target on the screen.
    const float halfHeight = depth * Camera::HalfExtentOf(view.fieldOfView).y;
    view.position += up * (glm::dot(toTarget, up) + CoveredShare() * halfHeight);
}

void CameraTopBarInset::ListFields(Fields& fields) {
    fields.Required("bar", _bar);
}

float CameraTopBarInset::CoveredShare() const {
    const float screenHeight = Service<Screen>().Size().y;
    if (!_bar || screenHeight <= 0.f) return 0.f;
    // The canvases follow the screen when they are drawn; a view may be made before the first picture.
    SystemOf<UiSystem>().FollowScreenSize();
    const Vec2 lowerLeft = UiRect::BoundsOf(_bar).Min();
    const float barBottom = _bar->LocalToWorld(Vec3(lowerLeft, 0)).y;
    return std::clamp(1.f - barBottom / screenHeight, 0.f, 1.f);
}

}  // namespace CameraSystem
