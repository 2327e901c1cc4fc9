/*
 * Does the arithmetic for angles, rotations and colours. Public angles are degrees, turned into
 * radians only around the trigonometry, and `Wrap360` brings differences and Euler angles into one
 * turn.
 */
#include "engine/math/math.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
    // `floor` rounds down, so negative angles wrap too: -90 + 360 gives 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding noise just below zero must read as 0, not as 360.
    return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // With a negative `maxDistance`, which moves away from `to`, the zero test is what prevents a
    // division by zero.
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

float DeltaAngle(float from, float to) {
    const float delta = Wrap360(to - from);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180 ? delta - 360 : delta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / smoothTime;
    // The offset from the target by the shorter way. The result is not wrapped: from 350 towards
    // 10 it climbs to 370.
    const float offset = -DeltaAngle(current, target);
    const float drift = (velocity + frequency * offset) * deltaTime;
    // The spring's exact solution over the step, so long frames stay stable. `smoothTime` must be
    // above 0.
    const float decay = std::exp(-frequency * deltaTime);
    velocity = (velocity - frequency * drift) * decay;
    return current - offset + (offset + drift) * decay;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kRadiansPerDegree;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    // `cosPitch` is never negative, so pitch stays within 90 degrees of level: (120, 0, 0) comes
    // back as (60, 180, 180).
    Vec3 radians{std::atan2(-m[2].y, cosPitch), 0, 0};
    if (cosPitch > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll share an axis: all of the turn counts as yaw.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    const Vec3 degrees = radians * kDegreesPerRadian;
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat FromYaw(float degrees) {
    return glm::angleAxis(degrees * kRadiansPerDegree, kUp);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward`. Looking straight up or down, this choice of axis keeps +X as
    // the right.
    if (x == kZero) x = glm::normalize(glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward * -z.y, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same turn, hence `abs`. The cutoff below also keeps a
    // rounded cosine above 1 out of `acos`.
    const float cosHalf = std::abs(glm::dot(a, b));
    return cosHalf > 0.999999f ? 0 : 2 * std::acos(cosHalf) * kDegreesPerRadian;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the rotated axes means scale applies first, then rotation, then position.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
