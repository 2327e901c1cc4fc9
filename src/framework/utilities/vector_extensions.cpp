/*
 * Vector arithmetic, distances, angles and threshold tests. The angle functions all rest on
 * `SignedAngle`, which measures in the XY plane; the others wrap its result, round it or swap axes
 * before it.
 */
#include "framework/utilities/vector_extensions.h"

#include "framework/utilities/number_utilities.h"

namespace TW::Kessit::Utilities::VectorExtensions {
namespace {

using TWKessit::Utilities::Scripts::NumberUtilities::PositiveMin;

float SignedAngle(Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    // `std::atan2` covers all four quadrants from -180 to 180: (0, -1, 0) gives -90.
    return std::atan2(unit.y, unit.x) * kDegreesPerRadian;
}

}  // namespace

Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 AddX(Vec3 vector, float x) {
    return vector + kRight * x;
}

Vec3 AddY(Vec3 vector, float y) {
    return vector + kUp * y;
}

Vec3 AddZ(Vec3 vector, float z) {
    return vector + kForward * z;
}

Vec3 Abs(Vec3 vector) {
    return glm::abs(vector);
}

float FlatDistance(Vec3 origin, Vec3 destination) {
    // Flattens the difference, so an offset of (3, 9, 4) measures 5.
    return glm::length(Flattened(destination - origin));
}

float ManhattanDistance(Vec3 start, Vec3 end) {
    const Vec3 offset = Abs(end - start);
    // Without the absolute values opposite offsets would cancel: (1, -2, 3) gives 6, not 2.
    return offset.x + offset.y + offset.z;
}

float GetAngleFromVectorFloat(Vec3 direction) {
    const float angle = SignedAngle(direction);
    // Only negative angles are moved up by a full turn: -90 becomes 270, and 90 stays.
    return angle < 0 ? angle + 360 : angle;
}

float GetAngleFromVectorFloatXZ(Vec3 direction) {
    // Swaps y and z, so that +Z takes the part of +Y in the XY measurement.
    return GetAngleFromVectorFloat({direction.x, direction.z, direction.y});
}

int GetAngleFromVector(Vec3 direction) {
    // Rounds after the wrap, so 359.7 gives 360 and not 0.
    return RoundToInt(GetAngleFromVectorFloat(direction));
}

int GetAngleFromVector180(Vec3 direction) {
    return RoundToInt(SignedAngle(direction));
}

Vec3 ApplyRotationToVector(Vec3 vector, float angle) {
    return FromEuler({0, 0, angle}) * vector;
}

Vec3 ApplyRotationToVector(Vec3 vector, Vec3 rotationVector) {
    // `rotationVector` is a direction, not a set of Euler angles: (0, 1, 0) turns the vector by 90
    // degrees, and its length does not matter as long as it has an angle.
    return ApplyRotationToVector(vector, GetAngleFromVectorFloat(rotationVector));
}

Vec3 ApplyRotationToVectorXZ(Vec3 vector, float angle) {
    return FromYaw(angle) * vector;
}

bool GreaterThanZero(Vec2 vector) {
    return GreaterThanZero(Vec3(vector, 0));
}

bool GreaterThanZero(Vec3 vector) {
    // One component is enough, so (-5, 0, 1) passes although x is negative.
    return vector.x > PositiveMin || vector.y > PositiveMin || vector.z > PositiveMin;
}

bool AbsoluteGreaterThanZero(Vec2 vector) {
    return GreaterThanZero(glm::abs(vector));
}

bool AbsoluteGreaterThanZero(Vec3 vector) {
    // Taking absolute values first lets a negative component count, so (-5, 0, 0) passes here but
    // fails `GreaterThanZero`.
    return GreaterThanZero(Abs(vector));
}

}  // namespace TW::Kessit::Utilities::VectorExtensions
