#pragma once

#include "engine/camera/camera.h"
#include "framework/prelude.h"

namespace engine {
class Canvas;
}

/// Between the screen and the world.
namespace UsefulFunctions {

/// Throws `ContentError` when the scene has none.
Camera& MainCamera();

/// Where the line through a screen point crosses the plane z = 0, also behind the camera; the start of its
/// ray when it runs parallel to the plane.
Vec3 GetWorldPositionFromUI_Perspective(Vec2 screenPosition, const Camera& camera = MainCamera());
/// Where the pointer's ray first hits a volume, or the origin when it hits none.
Vec3 GetMouseWorldPosition3D(const Camera& camera);
Vec3 GetDirToMouseWorld(Vec3 fromPoint, const Camera& camera = MainCamera());

bool IsPositionInsideCamera(Vec3 point, const Camera& camera = MainCamera());
/// Where the main camera shows the node, from the middle of the canvas.
Vec2 WorldToCanvasPosition(const Node& node, const Canvas& canvas);

}  // namespace UsefulFunctions
