/*
 * Converts between screen points, world points and canvas positions through a camera. One way
 * turns a screen point into a ray, which either meets the plane z = 0 by arithmetic or is cast
 * into the physics; the other way goes through viewport coordinates.
 */
#include "framework/utilities/screen_space.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "framework/utilities/number_utilities.h"
#include "framework/utilities/useful_functions.h"

namespace UsefulFunctions {

Camera& MainCamera() {
    if (Camera* camera = Camera::Main()) return *camera;
    throw ContentError("the scene has no camera");
}

Vec3 GetWorldPositionFromUI_Perspective(Vec2 screenPosition, const Camera& camera) {
    using TWKessit::Utilities::Scripts::NumberUtilities::PositiveMin;
    const Ray ray = camera.ScreenToRay(screenPosition);
    // Solves origin.z + t * direction.z = 0: an origin at z = -10 and a direction z of 0.5 give t
    // = 20. The threshold keeps a nearly parallel ray from dividing by almost zero.
    return std::abs(ray.direction.z) > PositiveMin ? ray.At(-ray.origin.z / ray.direction.z) : ray.origin;
}

Vec3 GetMouseWorldPosition3D(const Camera& camera) {
    const std::optional<RayHit> hit =
        Physics::CastRay(camera.ScreenToRay(Input::Current().PointerPosition()));
    return hit ? hit->point : kZero;
}

Vec3 GetDirToMouseWorld(Vec3 fromPoint, const Camera& camera) {
    // When the pointer hits nothing, this points from `fromPoint` to the world's origin.
    return Normalized(GetMouseWorldPosition3D(camera) - fromPoint);
}

bool IsPositionInsideCamera(Vec3 point, const Camera& camera) {
    const Vec3 viewport = camera.WorldToViewport(point);
    // The test of z rejects points behind the camera, whose x and y may still fall between 0 and
    // 1.
    return Is01(viewport.x) && Is01(viewport.y) && viewport.z > 0;
}

Vec2 WorldToCanvasPosition(const Node& node, const Canvas& canvas) {
    // Viewport 0.5 is the middle, so 0.75 across a canvas 800 wide gives 200.
    return (Vec2(MainCamera().WorldToViewport(node.Position())) - 0.5f) * canvas.Size();
}

}  // namespace UsefulFunctions
