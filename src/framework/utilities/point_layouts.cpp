/*
 * Computes lists of positions on rings and lines, and single points on a curve or at an angle. The
 * multi-ring overloads build on the single ring: one turns an even spacing into distances, the
 * other joins the rings from the inner entry of the list onwards.
 */
#include "framework/utilities/point_layouts.h"

#include "framework/utilities/vector_extensions.h"

namespace UsefulFunctions {

using TW::Kessit::Utilities::VectorExtensions::ApplyRotationToVector;

Vec3 GetQuadraticCurvePoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // Blends along both legs, then between the two results. For (0,0), (1,2), (2,0) at 0.5 that is
    // (0.5,1) and (1.5,1), then (1,1): the curve leans towards `p1` without reaching it.
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 GetVectorFromAngle(float angle) {
    return ApplyRotationToVector(kRight, angle);
}

std::vector<Vec3> GetPositionListAround(Vec3 centre, float distance, int count, Vec3 startVector) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Integer division: 8 points are 45 degrees apart, and 7 are 51. A count of 0 never gets
        // here.
        const int angle = i * (360 / count);
        // `startVector` is not normalized, so its length scales the distance.
        points.push_back(centre + ApplyRotationToVector(startVector, static_cast<float>(angle)) * distance);
    }
    return points;
}

std::vector<Vec3> GetPositionListAround(Vec3 centre, float ringDistance, const std::vector<int>& counts) {
    std::vector<float> distances;
    // Starts at 1 so that no ring collapses onto the centre: a spacing of 2 gives 2, 4, 6.
    for (std::size_t ring = 1; ring <= counts.size(); ++ring) distances.push_back(ringDistance * ring);
    return GetPositionListAround(centre, distances, counts);
}

std::vector<Vec3> GetPositionListAround(Vec3 centre, const std::vector<float>& distances,
                                        const std::vector<int>& counts) {
    std::vector<Vec3> points;
    // `at` throws when there are fewer distances than counts; surplus distances are ignored.
    for (std::size_t ring = 0; ring < counts.size(); ++ring)
        for (const Vec3 point : GetPositionListAround(centre, distances.at(ring), counts[ring]))
            points.push_back(point);
    return points;
}

std::vector<Vec3> GetPositionListAlongDirection(Vec3 start, Vec3 direction, float distancePerPosition,
                                                int count) {
    std::vector<Vec3> points;
    // The first point is `start` itself.
    for (int i = 0; i < count; ++i)
        points.push_back(start + Normalized(direction) * (i * distancePerPosition));
    return points;
}

std::vector<Vec3> GetPositionListAlongAxis(Vec3 start, Vec3 end, int count, bool includeStart) {
    const int first = includeStart ? 0 : 1;
    // Four points without the start lie at 1/4, 2/4, 3/4 and 1; with it, at 0, 1/3, 2/3 and 1. The
    // lower limit of 1 covers a single point with the start included, which is then the start.
    const float steps = std::max(first + count - 1, 1);
    std::vector<Vec3> points;
    for (int i = first; i < first + count; ++i) points.push_back(Lerp(start, end, i / steps));
    return points;
}

}  // namespace UsefulFunctions
