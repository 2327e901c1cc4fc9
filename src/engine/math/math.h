#pragma once

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr float kRadiansPerDegree = kPi / 180;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha. Content writes it as "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Does not clamp `t`, so that eases may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that reaches `target` in about `smoothTime`.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);

/// The rotation whose forward axis is `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);
/// Along the shorter arc; does not clamp `t`.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
