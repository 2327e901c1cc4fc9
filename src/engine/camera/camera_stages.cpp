#include "engine/camera/camera_stages.h"

#include "engine/assets/fields.h"

namespace engine {

REGISTER_TYPE(CameraBody);
REGISTER_TYPE(CameraAim);
REGISTER_TYPE(CameraNoise);

void CameraBody::ListFields(Fields& fields) {
    fields("followOffset", _followOffset);
    fields("damping", _damping);
}

Vec3 CameraBody::Follow(Vec3 target, float deltaTime) {
    Vec3 lag = _followed.value_or(target) - target;
    for (int axis = 0; axis < 3; ++axis)
        lag[axis] *= _damping[axis] > 0.f ? std::exp(-deltaTime / _damping[axis]) : 0.f;
    _followed = target + lag;
    return *_followed + _followOffset;
}

void CameraAim::ListFields(Fields& fields) {
    fields("trackedOffset", _trackedOffset);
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
    _time += deltaTime * _frequencyGain;
    return FromEuler((0.65f * glm::sin(kSlow * _time) + 0.35f * glm::sin(kFast * _time)) * _amplitudeGain);
}

}  // namespace engine
