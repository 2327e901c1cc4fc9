/*
 * Picks the live virtual camera each frame and writes its view, or a blend towards it, into the
 * Camera on the same node. CameraSystem calls Update after the virtual cameras have moved, so the
 * views read here are current. TakeFirstView has to come before OnEnable, which joins the system
 * only once _camera is set.
 */
#include "engine/camera/camera_brain.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_system.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The share of a blend's time in which the speed that it began with falls to about a third.
constexpr float kCoastShare = 0.2f;

float Progress(BlendStyle style, float t) {
    switch (style) {
        case BlendStyle::EaseInOut: return glm::smoothstep(0.f, 1.f, t);
        case BlendStyle::EaseIn: return Eased(Ease::InQuad, t);
        case BlendStyle::EaseOut: return Eased(Ease::OutQuad, t);
        default: return t;
    }
}

}  // namespace

REGISTER_TYPE(CameraBrain);

void CameraBrain::ListFields(Fields& fields) {
    fields("blendTime", _defaultBlend.time);
}

void CameraBrain::OnEnable() {
    if (_camera) SystemOf<CameraSystem>()._brains.push_back(this);
}

void CameraBrain::OnDisable() {
    std::erase(SystemOf<CameraSystem>()._brains, this);
}

VirtualCamera* CameraBrain::LiveCamera() const {
    return _live;
}

void CameraBrain::TakeFirstView() {
    // Both OnCreate and Camera::Main may call this; a set _camera shows that it has already run.
    if (_camera) return;
    _camera = &GetNode().Require<Camera>();
    VirtualCamera* first = IsEnabled() ? Choose(Scene::Current().FindAll<VirtualCamera>()) : nullptr;
    if (!first) return;

    first->Update(0.f);
    // Its target may still be put elsewhere before the first frame.
    first->_jumpsNext = true;
    _camera->SetView(first->View());
}

VirtualCamera* CameraBrain::Choose(std::span<VirtualCamera* const> cameras) const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (!camera->IsEnabled()) continue;
        // On equal priority only the live camera can displace an earlier one; otherwise the first
        // in the list wins.
        if (!best || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() && camera == _live))
            best = camera;
    }
    return best;
}

void CameraBrain::Update(std::span<VirtualCamera* const> cameras, float deltaTime) {
    // Choose runs before the exchange, so it still sees the old _live when it settles a tie. With
    // no camera to show, the last view stays.
    const VirtualCamera* previous = std::exchange(_live, Choose(cameras));
    if (!_live) return;

    const bool isFirstFrame = !std::exchange(_hasShownAFrame, true);
    // A jump of the same camera to a new target counts as a new shot too.
    const bool isNewShot = _live != previous || _live->_hasJumped;
    if (isNewShot && !isFirstFrame) BeginBlend();
    if (IsBlending()) _blendElapsed += deltaTime;

    const CameraView view = IsBlending() ? BlendTowards(_live->View()) : _live->View();
    // After a cut, the distance jumped is not a speed and would throw off the next blend. The
    // velocity must be measured before SetView, while the node still has the last frame's
    // position.
    if (isNewShot && !IsBlending())
        _velocity = kZero;
    else if (deltaTime > 0.f)
        _velocity = (view.position - GetNode().Position()) / deltaTime;
    _camera->SetView(view);
}

void CameraBrain::BeginBlend() {
    _blend = _defaultBlend;
    // A cut starts with its time used up, so IsBlending is false at once.
    _blendElapsed = _blend.style == BlendStyle::Cut ? _blend.time : 0.f;
    _startView = _camera->View();
    _startVelocity = _velocity;
}

CameraView CameraBrain::BlendTowards(const CameraView& target) const {
    // A blend of 0.8 s coasts with a time constant of 0.16 s, so a starting speed of 2 adds at
    // most 0.32 to the position. A blend time of 0 never gets here, because IsBlending is then
    // false, so neither division meets a zero.
    const float coastTime = _blend.time * kCoastShare;
    const Vec3 coasted =
        _startView.position + _startVelocity * coastTime * (1.f - std::exp(-_blendElapsed / coastTime));
    const float t = Progress(_blend.style, _blendElapsed / _blend.time);
    return {Lerp(coasted, target.position, t), Slerp(_startView.rotation, target.rotation, t),
            Lerp(_startView.fieldOfView, target.fieldOfView, t)};
}

}  // namespace engine
