#pragma once

#include "engine/camera/camera_view.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks at the world along its node's forward axis.
///
/// Screen points are pixels from the bottom left and viewport points run from 0 to 1; the z of both is the
/// distance in front of the camera.
///
/// Fields:
///   fieldOfView  vertical, in degrees (40); a `CameraBrain` takes it from the virtual cameras
class Camera : public Component {
public:
    /// The scene's first active camera, or null. It can be asked for while the scene is being created, and is
    /// then already where its brain will put it.
    static Camera* Main();

    CameraView View() const;
    void SetView(const CameraView& view);

    Mat4 ViewMatrix() const;
    /// Maps depth to -1..1.
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    /// Half the width and height, at a distance of 1, of a view with this vertical field of view on the
    /// screen as it is now.
    static Vec2 HalfExtentOf(float fieldOfView);

    void ListFields(Fields& fields) override;

private:
    Vec2 HalfExtent() const { return HalfExtentOf(_fieldOfView); }

    float _fieldOfView = CameraView{}.fieldOfView;
};

}  // namespace engine
