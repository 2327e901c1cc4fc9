#pragma once

#include <span>

#include "engine/camera/camera_view.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class VirtualCamera;

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 0.8f;  ///< Seconds of game time.
};

/// Gives the `Camera` on its node the view of the virtual camera with the highest priority, and blends when
/// that changes. A blend sets out from the view as it is, at the speed that it has, so one may interrupt
/// another.
///
/// Fields:
///   blendTime  seconds (0.8)
class CameraBrain : public Component {
public:
    CameraBlend DefaultBlend() const { return _defaultBlend; }
    /// Holds for the blends that begin from now on.
    void SetDefaultBlend(CameraBlend blend) { _defaultBlend = blend; }

    /// The camera that is shown or being blended to. Among equals it stays the one that it was.
    VirtualCamera* LiveCamera() const;
    bool IsBlending() const { return _blendElapsed < _blend.time; }

    void ListFields(Fields& fields) override;
    void OnCreate() override { TakeFirstView(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Camera;
    friend class CameraSystem;

    /// Poses the camera before the first frame, when the virtual cameras may not have been created yet.
    void TakeFirstView();
    void Update(std::span<VirtualCamera* const> cameras, float deltaTime);
    VirtualCamera* Choose(std::span<VirtualCamera* const> cameras) const;
    void BeginBlend();
    CameraView BlendTowards(const CameraView& target) const;

    CameraBlend _defaultBlend;
    Camera* _camera = nullptr;
    Handle<VirtualCamera> _live;
    bool _hasShownAFrame = false;
    Vec3 _velocity = kZero;

    CameraBlend _blend{BlendStyle::Cut, 0.f};
    float _blendElapsed = 0.f;
    CameraView _startView;
    Vec3 _startVelocity = kZero;
};

}  // namespace engine
