#pragma once

#include "framework/prelude.h"

/// Angles are degrees. A direction too short to have an angle gives 0.
namespace TW::Kessit::Utilities::VectorExtensions {

Vec3 Flattened(Vec3 vector);
Vec3 AddX(Vec3 vector, float x);
Vec3 AddY(Vec3 vector, float y);
Vec3 AddZ(Vec3 vector, float z);
Vec3 Abs(Vec3 vector);

/// Ignores the height.
float FlatDistance(Vec3 origin, Vec3 destination);
float ManhattanDistance(Vec3 start, Vec3 end);

/// From +X towards +Y, in [0, 360).
float GetAngleFromVectorFloat(Vec3 direction);
/// From +X towards +Z, in [0, 360).
float GetAngleFromVectorFloatXZ(Vec3 direction);
int GetAngleFromVector(Vec3 direction);
/// From -180 to 180.
int GetAngleFromVector180(Vec3 direction);

/// Turns it about Z.
Vec3 ApplyRotationToVector(Vec3 vector, float angle);
Vec3 ApplyRotationToVector(Vec3 vector, Vec3 rotationVector);
/// Turns it about Y.
Vec3 ApplyRotationToVectorXZ(Vec3 vector, float angle);

/// Whether any component is more than barely above zero.
bool GreaterThanZero(Vec2 vector);
bool GreaterThanZero(Vec3 vector);
/// Whether any component is more than barely away from zero.
bool AbsoluteGreaterThanZero(Vec2 vector);
bool AbsoluteGreaterThanZero(Vec3 vector);

}  // namespace TW::Kessit::Utilities::VectorExtensions
