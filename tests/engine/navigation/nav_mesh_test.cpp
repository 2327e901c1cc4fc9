/*
 * Lays out rectangles of floor and obstacle and checks the paths and free spots that result. One
 * test edits a single mesh and repeats the same query after each change; the other bakes a new
 * mesh per case.
 */
#include "engine/navigation/nav_mesh.h"

#include "support/near.h"

namespace engine {
namespace {

using enum NavMesh::Layer;

Footprint Area(float left, float near, float right, float far) {
    return {.center = Vec2(left + right, near + far) / 2.f, .halfSize = Vec2(right - left, far - near) / 2.f};
}

TEST(NavMesh, PathsFollowObstaclesAsTheyComeAndGo) {
    NavMesh mesh;
    mesh.Add(Floor, Area(-20, -10, 0.3f, 10));
    mesh.Add(Floor, Area(0.3f, -10, 20, 10));
    const auto cross = [&] { return mesh.FindPath({-5, 0, 0}, {5, 0, 0}); };
    EXPECT_NEAR(cross().Length(), 10, 0.01f) << "floors that touch are one floor";

    // The path bends round the open end at z = 5: each half runs about 5 across and 5.5 along, and
    // twice sqrt(25 + 30.25) is 14.9.
    mesh.Add(Obstacle, Area(-0.01f, -10, 0.01f, 5));
    EXPECT_TRUE(cross().complete);
    EXPECT_NEAR(cross().Length(), 14.9f, 0.3f) << "the thinnest wall counts";

    const Footprint door = Area(-0.1f, 5, 0.1f, 10);
    mesh.Add(Obstacle, door);
    EXPECT_FALSE(cross().complete);
    EXPECT_NEAR(cross().corners.back().x, -kAgentRadius, 0.2f);

    mesh.Remove(Obstacle, door);
    EXPECT_TRUE(cross().complete);
}

TEST(NavMesh, TheWayOutOfAnObstacleIsNeitherThroughAWallNorIntoAPocket) {
    // From z = 1.5 the nearest edge is z = 2, hence 2.35 on open floor. A wall there, or a closed
    // pocket 6 wide and 1.5 deep, turns the answer to the farther side at z = -2.
    const struct {
        const char* name;
        std::vector<Footprint> walls;
        Vec3 expected;
    } cases[] = {
        {"open floor", {}, {0, 0, 2.35f}},
        {"wall with more floor behind it", {Area(-20, 2, 20, 2.1f)}, {0, 0, -2.35f}},
        {"pocket", {Area(-4, 3.5f, 4, 4), Area(-4, 2, -3, 4), Area(3, 2, 4, 4)}, {0, 0, -2.35f}},
    };
    for (const auto& c : cases) {
        NavMesh mesh;
        mesh.Add(Floor, Area(-20, -6, 20, 20));
        mesh.Add(Obstacle, Area(-5, -2, 5, 2));
        for (const Footprint& wall : c.walls) mesh.Add(Obstacle, wall);
        mesh.Bake();
        EXPECT_THAT(mesh.FindFreeSpot({0, 0, 1.5f}).value().position, Near(c.expected, 0.1f)) << c.name;
    }
}

}  // namespace
}  // namespace engine
