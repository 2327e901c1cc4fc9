/*
 * Holds the per-frame arithmetic of the stages, which VirtualCamera::Update calls in turn: Follow
 * for the position, Target for the aim and Shake for the noise. Between frames, CameraBody keeps
 * the lagging target point and CameraNoise its running time.
 */
#include "engine/camera/camera_stages.h"

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_TYPE(CameraBody);
REGISTER_TYPE(OrbitalCameraBody);
REGISTER_TYPE(CameraAim);
REGISTER_TYPE(GroupCameraAim);
REGISTER_TYPE(CameraNoise);

void CameraBody::ListFields(Fields& fields) {
    fields("followOffset", _followOffset);
    fields("damping", _damping);
}

Vec3 CameraBody::Follow(Vec3 target, float deltaTime) {
    // With no remembered point, on the first call or after ForgetLag, the lag is zero and the
    // camera lands at its offset at once.
    Vec3 lag = _followed.value_or(target) - target;
    // With damping 0.5, a step of 0.5 s shrinks a lag of 2 to 0.74. Two steps of 0.25 s shrink it
    // by the same factor. Zero damping drops the lag without dividing by it.
    for (int axis = 0; axis < 3; ++axis)
        lag[axis] *= _damping[axis] > 0.f ? std::exp(-deltaTime / _damping[axis]) : 0.f;
    _followed = target + lag;
    return *_followed + WorldOffset();
}

void OrbitalCameraBody::ListFields(Fields& fields) {
    CameraBody::ListFields(fields);
    fields("heading", _heading);
}

void CameraAim::ListFields(Fields& fields) {
    fields("trackedOffset", _trackedOffset);
}

std::optional<Vec3> CameraAim::Target(const Node* follow) const {
    return follow ? std::optional(follow->Position()) : std::nullopt;
}

void GroupCameraAim::ListFields(Fields& fields) {
    CameraAim::ListFields(fields);
    fields.Required("group", _group);
}

std::optional<Vec3> GroupCameraAim::Target(const Node* /*follow*/) const {
    Vec3 sum = kZero;
    float count = 0.f;
    for (const Node* member : _group) {
        if (!member) continue;
        sum += member->Position();
        ++count;
    }
    // An empty group gives no target, so the aim leaves the rotation alone.
    return count > 0.f ? std::optional(sum / count) : std::nullopt;
}

void CameraNoise::ListFields(Fields& fields) {
    fields("amplitudeGain", _amplitudeGain);
    fields("frequencyGain", _frequencyGain);
}

Quat CameraNoise::Shake(float deltaTime) {
    if (_amplitudeGain == 0.f) return kNoRotation;
    // Two waves to an axis, at rates that share no beat, pass for chance.
    constexpr Vec3 kSlow{23.f, 29.f, 19.f};
    constexpr Vec3 kFast{59.f, 47.f, 67.f};
    // Scaling each step, not the total, keeps the waves from jumping when the gain changes.
    _time += deltaTime * _frequencyGain;
    // The shares add up to 1, so a gain of 2 peaks at 1.3 + 0.7 = 2 on an axis.
    return FromEuler((0.65f * glm::sin(kSlow * _time) + 0.35f * glm::sin(kFast * _time)) * _amplitudeGain);
}

}  // namespace engine
