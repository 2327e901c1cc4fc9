#pragma once

#include <optional>
#include <vector>

#include "engine/camera/camera_view.h"
#include "engine/scene/component.h"

// The components that shape a `VirtualCamera`'s view, in the order in which they act. They stand on its node,
// and one that is disabled is passed over.
namespace engine {

class VirtualCamera;

/// The body stage: keeps the camera at an offset, in world space, from its follow target.
///
/// Fields:
///   followOffset  (0, 0, 0)
///   damping       for each axis, the seconds in which the camera's lag falls to about a third (0)
class CameraBody : public Component {
public:
    Vec3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(Vec3 offset) { _followOffset = offset; }

    /// Gives the camera's position for this frame.
    Vec3 Follow(Vec3 target, float deltaTime);
    void ForgetLag() { _followed.reset(); }

    void ListFields(Fields& fields) override;
    void OnDisable() override { ForgetLag(); }

private:
    virtual Vec3 WorldOffset() const { return _followOffset; }

    Vec3 _followOffset = kZero;
    Vec3 _damping = kZero;
    std::optional<Vec3> _followed;
};

/// A body whose offset is turned about the vertical through the target.
///
/// Fields: those of `CameraBody`, and
///   heading  degrees, clockwise seen from above (0)
class OrbitalCameraBody final : public CameraBody {
public:
    void ListFields(Fields& fields) override;

private:
    Vec3 WorldOffset() const override { return FromYaw(_heading) * FollowOffset(); }

    float _heading = 0.f;
};

/// A base for components that edit the view after the body stage. The edit is for this frame alone: it does
/// not move the camera's node.
class CameraExtension : public Component {
public:
    virtual void AfterBody(VirtualCamera& camera, CameraView& view) = 0;
};

/// The aim stage: turns the camera to its follow target. Without one the camera keeps its node's rotation,
/// and a damped body then never makes it sway.
///
/// Fields:
///   trackedOffset  from the target to the point that is looked at, in world space (0, 0, 0)
class CameraAim : public Component {
public:
    Vec3 TrackedOffset() const { return _trackedOffset; }
    void SetTrackedOffset(Vec3 offset) { _trackedOffset = offset; }
    /// Where the target is, without the offset; nothing when there is none.
    virtual std::optional<Vec3> Target(const Node* follow) const;

    void ListFields(Fields& fields) override;

private:
    Vec3 _trackedOffset = kZero;
};

/// An aim at the middle of several nodes, in place of the follow target.
///
/// Fields: those of `CameraAim`, and
///   group  the nodes; those that have been destroyed do not count
class GroupCameraAim final : public CameraAim {
public:
    std::optional<Vec3> Target(const Node* follow) const override;

    void ListFields(Fields& fields) override;

private:
    std::vector<Handle<Node>> _group;
};

/// The noise stage: shakes the view by small turns.
///
/// Fields:
///   amplitudeGain  the largest turn, in degrees (0)
///   frequencyGain  (1)
class CameraNoise : public Component {
public:
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }

    /// Gives the turn for this frame.
    Quat Shake(float deltaTime);

    void ListFields(Fields& fields) override;

private:
    float _amplitudeGain = 0.f;
    float _frequencyGain = 1.f;
    float _time = 0.f;
};

}  // namespace engine
