/*
 * Works out the launch velocity and flight time of an arc from its peak height, then either
 * launches a body with it or samples it into a line.
 */
#include "framework/utilities/ballistics.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace UsefulFunctions {
namespace {

struct Arc {
    Vec3 velocity;
    float flightTime;
};

// Adds the time to rise to the peak and the time to fall from there to the target. With gravity at
// -10, a peak of 5 and a level target, that is 1 + 1 = 2 seconds and an upward speed of 10. A
// target above the peak would put a negative number under the second root.
Arc ArcOver(Vec3 offset, float maxHeight) {
    const float g = kGravity.y;
    const float flightTime = std::sqrt(-2 * maxHeight / g) + std::sqrt(2 * (offset.y - maxHeight) / g);
    return {{offset.x / flightTime, std::sqrt(-2 * g * maxHeight), offset.z / flightTime}, flightTime};
}

}  // namespace

void ObliqueLaunch(Body& body, Vec3 target, float maxHeight) {
    body.SetVelocity(ArcOver(target - body.GetNode().Position(), maxHeight).velocity);
}

void DrawObliquePath(const Node& from, Vec3 target, float maxHeight, LineRenderer& line, int resolution) {
    const Arc arc = ArcOver(target - from.Position(), maxHeight);
    line.SetPointCount(resolution + 1);
    for (int i = 0; i <= resolution; ++i) {
        // The lower limit of 1 avoids 0 / 0 when `resolution` is 0, which leaves one point at the
        // start.
        const float time = arc.flightTime * i / std::max(resolution, 1);
        line.SetPoint(i, from.Position() + arc.velocity * time + kGravity * (time * time / 2));
    }
}

}  // namespace UsefulFunctions
