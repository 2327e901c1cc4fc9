/*
 * Registers canvases with the `UiSystem` and fits the outermost ones to the screen or to a
 * camera's view. Nested and world canvases keep the size and place they have.
 */
#include "engine/ui/canvas.h"

#include "engine/assets/fields.h"
#include "engine/camera/camera.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kDistanceFromCamera = 2;

}  // namespace

REGISTER_TYPE(Canvas);

void Canvas::ListFields(Fields& fields) {
    fields("space", _space);
    fields("sortOrder", _sortOrder);
    fields("referenceSize", _referenceSize);
    fields("fit", _fit);
    // `space` is listed first because it decides whether a camera is required.
    if (_space == CanvasSpace::Camera)
        fields("camera", _camera);
    else
        fields.Optional("camera", _camera);
    fields("onTop", _onTop);
}

void Canvas::OnCreate() {
    Node& node = GetNode();
    if (node.Parent()) _outer = node.Parent()->GetInParents<Canvas>();
    if (!_outer && _space == CanvasSpace::World) node.Require<UiRect>();
    FitToScreen();
    SystemOf<UiSystem>().Add(*this);
}

void Canvas::OnDestroy() {
    SystemOf<UiSystem>().Remove(*this);
}

void Canvas::SetCamera(Camera* camera) {
    _camera = camera;
}

void Canvas::FitToScreen() {
    if (_outer || _space == CanvasSpace::World) return;
    // At least one pixel each way, so that the scale factor, a divisor below, is not zero.
    const Vec2 screen = glm::max(Service<Screen>().Size(), 1.f);
    const Vec2 scales = screen / _referenceSize;
    // With a reference of 1080 x 1920, a 1080 x 2400 screen has scales 1 and 1.25. `Whole` takes 1
    // and the canvas becomes 1080 x 2400; `Height` takes 1.25 and it becomes 864 x 1920.
    _scaleFactor = _fit == CanvasFit::Whole ? std::min(scales.x, scales.y) : scales.y;

    Node& node = GetNode();
    UiRect* rect = node.Get<UiRect>();
    if (!rect) rect = &node.Add<UiRect>();
    rect->SetPivot(Vec2(0.5f));
    rect->SetSize(screen / _scaleFactor);

    if (const Camera* camera = GetCamera()) {
        const Node& eye = camera->GetNode();
        node.SetPosition(eye.Position() + eye.Forward() * kDistanceFromCamera);
        node.SetRotation(eye.Rotation());
        // Placed, turned and set to unit scale first, because the corner is measured in the node's
        // own space. Its `y` is then half the view's height at that distance, and the final scale
        // makes the rectangle span twice that.
        node.SetLocalScale(kOne);
        const Vec2 corner = ScreenToLocalPoint(node, screen, camera).value_or(Vec2(0));
        node.SetLocalScale(Vec3(2 * corner.y / rect->Size().y));
    } else {
        node.SetPosition(Vec3(screen / 2.f, 0));
        node.SetLocalScale(Vec3(_scaleFactor));
    }
}

}  // namespace engine
