/*
 * Answers the geometric questions about boxes and capsules: their bounds, whether two overlap and
 * where a ray enters. A capsule is handled as a segment with a radius, so its overlap tests come
 * down to a distance from a core, found by halving the segment. Two boxes are compared by
 * separating axes. Rays are cut against the three slabs of a box, or solved as a quadratic for the
 * side and caps of a capsule.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Compared with squared lengths, so it treats vectors shorter than about 1e-5 as zero.
constexpr float kTiny = 1e-10f;

float Squared(float value) {
    return value * value;
}
float Squared(Vec3 vector) {
    return glm::dot(vector, vector);
}

/// From the nearest point of the capsule's segment to `point`.
Vec3 OffsetFromCore(const CapsuleShape& capsule, Vec3 point) {
    const Vec3 core = capsule.end - capsule.start;
    // For a sphere the core is zero; the lower limit avoids dividing by zero, and the offset then
    // runs from `start`.
    const float along = glm::dot(point - capsule.start, core) / std::max(Squared(core), kTiny);
    return point - (capsule.start + core * std::clamp(along, 0.f, 1.f));
}

Vec3 OffsetFromCore(const BoxShape& box, Vec3 point) {
    // A vector times the matrix of unit axes applies the inverse rotation, which gives box
    // coordinates. A point inside is unchanged by the clamp below, so its offset is zero.
    const Vec3 local = (point - box.center) * box.axes;
    return box.axes * (local - glm::clamp(local, -box.halfSize, box.halfSize));
}

/// Whether the segment of `capsule` comes within `reach` of the core of `other`. The distance to a convex
/// shape has a single dip along a line, so halving towards the downhill side finds it.
template <class Convex>
bool ComesWithin(const CapsuleShape& capsule, const Convex& other, float reach) {
    constexpr float kPrecision = 1e-3f;
    Vec3 point = (capsule.start + capsule.end) / 2.f;
    Vec3 half = (capsule.end - capsule.start) / 2.f;
    while (true) {
        const Vec3 offset = OffsetFromCore(other, point);
        const float distance = glm::length(offset);
        if (distance <= reach) return true;
        // How much the distance would change over `half` at the present rate. With a reach of zero
        // or more, the return above has ruled out a distance of zero.
        const float slope = glm::dot(offset, half) / distance;
        // A convex distance cannot drop faster than its slope here promises. At distance 5 with
        // slope 3 the rest of the segment stays at 2 or more, so a reach of 1.5 is out of the
        // question.
        const bool mayReach = distance - std::abs(slope) <= reach;
        if (!mayReach || Squared(half) < Squared(kPrecision)) return false;
        // Halved before the step, so that `point` lands in the middle of the half that is kept.
        half /= 2.f;
        point += slope > 0.f ? -half : half;
    }
}

bool Touch(const CapsuleShape& a, const CapsuleShape& b) {
    return ComesWithin(a, b, a.radius + b.radius);
}
bool Touch(const CapsuleShape& a, const BoxShape& b) {
    return ComesWithin(a, b, a.radius);
}
bool Touch(const BoxShape& a, const CapsuleShape& b) {
    return Touch(b, a);
}

bool Touch(const BoxShape& a, const BoxShape& b) {
    const auto separates = [&](Vec3 axis) {
        const float reach =
            glm::dot(glm::abs(axis * a.axes), a.halfSize) + glm::dot(glm::abs(axis * b.axes), b.halfSize);
        // Parallel edges have a cross product near zero, which is no usable axis and must not
        // separate by rounding. Other axes need no unit length, as both sides of the comparison
        // grow with it.
        return Squared(axis) > kTiny && std::abs(glm::dot(b.center - a.center, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
    return true;
}

std::optional<float> Enter(const BoxShape& box, Vec3 origin, Vec3 direction) {
    origin = (origin - box.center) * box.axes;
    direction = direction * box.axes;
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either misses the box or is not limited by them;
        // dividing would give no useful distances.
        if (Squared(direction[i]) < kTiny) {
            if (std::abs(origin[i]) > box.halfSize[i]) return std::nullopt;
            continue;
        }
        // From -5 with direction 1 and half size 1, the middle is at 5 and the faces are 1 to
        // either side, so the ray is between them from 4 to 6.
        const float middle = -origin[i] / direction[i];
        const float half = box.halfSize[i] / std::abs(direction[i]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter >= 0.f && enter <= leave ? std::optional(enter) : std::nullopt;
}

/// The least t >= 0 at which `offset + direction * t` has shrunk to the length `radius`.
std::optional<float> EnterRadius(Vec3 offset, Vec3 direction, float radius) {
    const float approach = -glm::dot(offset, direction);
    const float discriminant = Squared(approach) - Squared(direction) * (Squared(offset) - Squared(radius));
    // An approach below the root means that the smaller solution is negative: the start is inside
    // or the shape lies behind.
    if (Squared(direction) < kTiny || discriminant < 0.f || approach < std::sqrt(discriminant))
        return std::nullopt;
    // From 5 away, heading straight at a radius of 1, the approach is 5 and the discriminant 25 -
    // 24 = 1, which gives 4.
    return (approach - std::sqrt(discriminant)) / Squared(direction);
}

std::optional<float> Enter(const CapsuleShape& capsule, Vec3 origin, Vec3 direction) {
    // Needed up front, since a ray from the middle of a capsule could otherwise be said to enter
    // the sphere at one end.
    if (Squared(OffsetFromCore(capsule, origin)) < Squared(capsule.radius)) return std::nullopt;

    const Vec3 core = capsule.end - capsule.start;
    const Vec3 offset = origin - capsule.start;
    const auto along = [&](Vec3 vector) { return glm::dot(vector, core) / std::max(Squared(core), kTiny); };
    const auto across = [&](Vec3 vector) { return vector - core * along(vector); };
    if (const std::optional<float> side = EnterRadius(across(offset), across(direction), capsule.radius)) {
        // The side was solved as an endless cylinder, so a hit counts only between the two ends;
        // beyond them the caps decide.
        const float height = along(offset + direction * *side);
        if (height >= 0.f && height <= 1.f) return side;
    }
    const std::optional<float> bottom = EnterRadius(offset, direction, capsule.radius);
    const std::optional<float> top = EnterRadius(origin - capsule.end, direction, capsule.radius);
    return bottom && top ? std::min(bottom, top) : bottom ? bottom : top;
}

}  // namespace

ShapeBounds BoundsOf(const Shape& shape) {
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape))
        return {glm::min(capsule->start, capsule->end) - capsule->radius,
                glm::max(capsule->start, capsule->end) + capsule->radius};
    const auto& box = std::get<BoxShape>(shape);
    Vec3 extent{0.f};
    // With half sizes of 1, a box turned by 45 degrees about one axis reaches 0.707 + 0.707 =
    // 1.414 along the other two.
    for (int i = 0; i < 3; ++i) extent += glm::abs(box.axes[i]) * box.halfSize[i];
    return {box.center - extent, box.center + extent};
}

bool Overlap(const Shape& a, const Shape& b) {
    return std::visit([](const auto& first, const auto& second) { return Touch(first, second); }, a, b);
}

std::optional<float> RayDistance(const Shape& shape, const Ray& ray) {
    return std::visit([&](const auto& solid) { return Enter(solid, ray.origin, ray.direction); }, shape);
}

}  // namespace engine
