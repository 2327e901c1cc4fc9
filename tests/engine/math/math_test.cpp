/*
 * Pins down the conventions of the rotation helpers: handedness, order of the Euler angles, their
 * range, and which way round an angle is smoothed.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include "support/near.h"

namespace engine {
namespace {

TEST(Rotations, AreLeftHandedAndApplyZThenXThenY) {
    const struct {
        Vec3 euler, vector, expected;
    } cases[] = {
        {{0, 90, 0}, kForward, kRight},
        {{90, 0, 0}, kForward, -kUp},
        {{0, 0, 90}, kUp, -kRight},
        {{90, 90, 90}, kRight, kRight},
    };
    // The last case tells the order: right goes to up by Z, to forward by X and back to right by
    // Y. The reverse order would end at -right.
    for (const auto& c : cases) EXPECT_THAT(FromEuler(c.euler) * c.vector, Near(c.expected));
}

TEST(Rotations, EulerAnglesReadBackBetween0And360) {
    EXPECT_THAT(ToEuler(FromEuler({11, 233, -22})), Near(Vec3(11, 233, 338)));
    // Looking straight up, yaw and roll turn about the same axis; all of it is read back as yaw.
    EXPECT_THAT(ToEuler(FromEuler({-90, 40, 0})), Near(Vec3(270, 40, 0), 0.05f));
}

TEST(Rotations, LookRotationFacesEveryDirection) {
    for (const Vec3 direction : {kRight, -kForward, kUp, -kUp, glm::normalize(Vec3(1, -2, 3))})
        EXPECT_THAT(LookRotation(direction) * kForward, Near(direction));
}

TEST(Angles, SmoothingTakesTheShorterWayRound) {
    float angle = 0;
    float velocity = 0;
    // `velocity` carries over from call to call. 190 is reached as 190 - 360 = -170, and the
    // result isn't wrapped back.
    for (int frame = 0; frame < 60; ++frame) angle = SmoothDampAngle(angle, 190, velocity, 0.064f, 1 / 60.f);
    EXPECT_NEAR(angle, -170, 0.01);
}

}  // namespace
}  // namespace engine
