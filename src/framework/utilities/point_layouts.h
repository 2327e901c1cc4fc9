#pragma once

#include <vector>

#include "framework/prelude.h"

/// Points on rings, lines and curves.
namespace UsefulFunctions {

Vec3 GetQuadraticCurvePoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
/// The unit vector in the XY plane at this many degrees from +X.
Vec3 GetVectorFromAngle(float angle);

/// A ring about the Z axis, whose points are a whole number of degrees apart.
std::vector<Vec3> GetPositionListAround(Vec3 centre, float distance, int count, Vec3 startVector = kUp);
/// Concentric rings, evenly spaced.
std::vector<Vec3> GetPositionListAround(Vec3 centre, float ringDistance, const std::vector<int>& counts);
std::vector<Vec3> GetPositionListAround(Vec3 centre, const std::vector<float>& distances,
                                        const std::vector<int>& counts);

std::vector<Vec3> GetPositionListAlongDirection(Vec3 start, Vec3 direction, float distancePerPosition,
                                                int count);
/// Evenly spaced points, of which the last is `end`.
std::vector<Vec3> GetPositionListAlongAxis(Vec3 start, Vec3 end, int count, bool includeStart = false);

}  // namespace UsefulFunctions
