/*
 * Checks when two shapes touch and where a ray enters one, by worked cases placed just on either
 * side of the limit. Three builders make boxes, spheres and capsules from plain numbers; each test
 * walks a table and prints the case's name when it fails.
 */
#include "engine/physics/shapes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Shape Box(Vec3 center, Vec3 halfSize, Vec3 euler = kZero) {
    return BoxShape{center, halfSize, glm::mat3_cast(FromEuler(euler))};
}
Shape Sphere(Vec3 center, float radius) {
    // A sphere is a capsule whose two ends coincide, so its cases also run the capsule code on an
    // axis of no length.
    return CapsuleShape{center, center, radius};
}
Shape Capsule(Vec3 start, Vec3 end, float radius) {
    return CapsuleShape{start, end, radius};
}

TEST(Shapes, OverlapFollowsTheShapesAndNotTheirBounds) {
    const Shape plank = Box(kZero, {0.2f, 1, 3}, {0, 45, 0});
    const Shape pole = Capsule({0, -2, 0}, {0, 2, 0}, 0.5f);
    const Shape ridge = Box(kZero, {3, 1, 1}, {45, 0, 0});
    // From the corner (1, 1, 1) to (1.5, 1.5, 1.5) is √0.75 ≈ 0.866, between the radii 0.86 and
    // 0.87. Two edges turned by 45° each reach √2 from their centres, together 2.828, between 2.8
    // and 2.86.
    const struct {
        const char* name;
        Shape a, b;
        bool overlap;
    } cases[] = {
        {"along a turned box", plank, Sphere({2, 0, 2}, 0.1f), true},
        {"beside a turned box", plank, Sphere({-1, 0, 1}, 1.1f), false},
        {"at a corner", Box(kZero, kOne), Sphere({1.5f, 1.5f, 1.5f}, 0.87f), true},
        {"off a corner", Box(kZero, kOne), Sphere({1.5f, 1.5f, 1.5f}, 0.86f), false},
        {"tip in a box", pole, Box({0, 3.45f, 0}, kOne), true},
        {"tip under a box", pole, Box({0, 3.55f, 0}, kOne), false},
        {"through a thin box", pole, Box({0, 1.3f, 0}, {2, 0.01f, 2}), true},
        {"crossed capsules", pole, Capsule({-1, 1.5f, 0.95f}, {7, 1.5f, 0.95f}, 0.5f), true},
        {"passing capsules", pole, Capsule({-1, 1.5f, 1.05f}, {7, 1.5f, 1.05f}, 0.5f), false},
        {"parallel boxes", plank, Box({0.4f, 0, -0.4f}, {0.2f, 1, 3}, {0, 45, 0}), false},
        {"edge into edge", ridge, Box({0, 2.8f, 0}, {1, 1, 3}, {0, 0, 45}), true},
        {"edge over edge", ridge, Box({0, 2.86f, 0}, {1, 1, 3}, {0, 0, 45}), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.name;
        // Bounds may meet where the shapes do not, but shapes that meet must have bounds that
        // meet.
        EXPECT_TRUE(!c.overlap || BoundsOf(c.a).Overlaps(BoundsOf(c.b))) << c.name;
    }
}

TEST(Shapes, RaysEnterAtTheSurface) {
    constexpr float kMiss = -1;
    const Shape pole = Capsule({0, 0, 5}, {0, 2, 5}, 1);
    // An empty ray starts at the origin and looks along +Z. The sphere's centre lies 0.6 off it,
    // so it is entered √(1 − 0.36) = 0.8 before the centre, at 4.2. A ray that starts inside a
    // shape counts as a miss.
    const struct {
        const char* name;
        Shape shape;
        Ray ray;
        float distance;
    } cases[] = {
        {"edge of a turned box", Box({0, 0, 5}, kOne, {0, 45, 0}), {}, 5 - std::sqrt(2.f)},
        {"beside a box", Box({2, 0, 5}, kOne), {}, kMiss},
        {"box behind", Box({0, 0, -5}, kOne), {}, kMiss},
        {"inside a box", Box(kZero, kOne), {}, kMiss},
        {"sphere", Sphere({0.6f, 0, 5}, 1), {}, 4.2f},
        {"side of a capsule", pole, {kUp, kForward}, 4},
        {"cap of a capsule", pole, {{0, 2.6f, 0}, kForward}, 4.2f},
        {"down a capsule", pole, {{0, 9, 5}, -kUp}, 6},
        {"inside a capsule", pole, {{0, 2, 5}, -kUp}, kMiss},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RayDistance(c.shape, c.ray).value_or(kMiss), c.distance, 1e-3f) << c.name;
}

}  // namespace
}  // namespace engine
