/*
 * Turns the node's pose and the field of view into matrices, and converts points between world,
 * viewport and screen. The projection and the conversions share HalfExtentOf, so a converted point
 * agrees with the projected picture. The screen size is read on each call, so nothing has to be
 * refreshed after a resize.
 */
#include "engine/camera/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/fields.h"
#include "engine/camera/camera_brain.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// A narrower or wider screen shows just as much from side to side as these do, and more or less from top to
/// bottom.
constexpr float kMinAspect = 9.f / 16.f;
constexpr float kMaxAspect = 1.4f;
constexpr float kNearPlane = 1.f;
constexpr float kFarPlane = 150.f;

struct MainCamera {
    Handle<Camera> found;
};

/// Never 0, which a minimised window may report.
Vec2 ScreenSize() {
    return glm::max(Service<Screen>().Size(), 1.f);
}

}  // namespace

REGISTER_TYPE(Camera);

void Camera::ListFields(Fields& fields) {
    fields("fieldOfView", _fieldOfView);
}

Camera* Camera::Main() {
    Handle<Camera>& main = SystemOf<MainCamera>().found;
    // The last camera found is kept until it is destroyed or its node goes inactive; only then is
    // the scene searched again.
    if (main && main->GetNode().IsActive()) return main;

    main = Scene::Current().Find<Camera>();
    if (auto* brain = main ? main->GetNode().Get<CameraBrain>() : nullptr) brain->TakeFirstView();
    return main;
}

CameraView Camera::View() const {
    return {GetNode().Position(), GetNode().Rotation(), _fieldOfView};
}

void Camera::SetView(const CameraView& view) {
    GetNode().SetPosition(view.position);
    GetNode().SetRotation(view.rotation);
    _fieldOfView = view.fieldOfView;
}

Vec2 Camera::HalfExtentOf(float fieldOfView) {
    const Vec2 screen = ScreenSize();
    const float aspect = screen.x / screen.y;
    // Inside the aspect limits the height is plain tan(fov / 2); outside them the width is held
    // and the height follows. At 40 degrees and aspect 2, the half width is 0.364 * 1.4 = 0.51 and
    // the half height 0.255.
    const float halfWidth =
        std::tan(fieldOfView * kRadiansPerDegree / 2.f) * std::clamp(aspect, kMinAspect, kMaxAspect);
    return {halfWidth, halfWidth / aspect};
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate is the inverse only because the rotation has unit length.
    const Quat inverse = glm::conjugate(GetNode().Rotation());
    return ComposeMatrix(inverse * -GetNode().Position(), inverse, kOne);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent() * kNearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, kNearPlane, kFarPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the camera has no projection and would divide by zero. One behind it
    // comes back with a negative z.
    if (local.z == 0.f) return kZero;
    return {Vec2(local) / (HalfExtent() * 2.f * local.z) + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(ScreenSize(), 1.f);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport: x = 0.75 becomes 0.5 of the half width at distance 1, and is then
    // scaled by the depth.
    const Vec3 local = Vec3((Vec2(point) - 0.5f) * 2.f * HalfExtent(), 1.f) * point.z;
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(ScreenSize(), 1.f));
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, kNearPlane});
    return {origin, Normalized(origin - GetNode().Position())};
}

}  // namespace engine
