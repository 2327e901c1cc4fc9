/*
 * Checks which nodes of a loaded world end up in the draw list, in what order, and how the sun's
 * shadow map follows the camera. The fixture puts a camera and a sun before each test's own nodes,
 * and one shared list is filled anew by each collection, so a result has to be read before the
 * next one.
 */
#include "engine/render/render_system.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "support/test_world.h"

namespace engine {
namespace {

/// The camera looks straight down and sees about 4 units to either side; shadows fall along +X, as long as
/// their casters are high.
class Collecting : public testing::Test {
protected:
    void Load(std::string_view nodes) {
        // Doubled braces come out as single ones. The last pair takes the test's nodes, which must
        // not be empty because a comma stands before them.
        world.Load(fmt::format(R"([
            {{"name": "Camera", "position": [0, 20, 0], "rotation": [90, 0, 0], "components": {{"Camera": {{}}}}}},
            {{"rotation": [45, 90, 0], "components": {{"Sun": {{}}}}}}, {}])",
                               nodes));
    }

    const DrawList& Collect() {
        SystemOf<RenderSystem>().CollectWorld(list);
        return list;
    }

    support::TestWorld world;
    DrawList list;
};

TEST_F(Collecting, KeepsWhatIsInViewOrThrowsItsShadowIntoIt) {
    Load(R"({"name": "Money", "components": {"MeshRenderer": {"mesh": "props/money"}}})");
    Node& money = world.NodeAt("Money");

    // The shadow falls at 45°: a caster 4 high at x = -6 throws it to about -2, so it is drawn
    // though it is not itself in view. At x = 6 the shadow falls near 10, away from the view.
    const struct {
        Vec3 position;
        float scale;
        bool drawn;
        bool inView;
    } cases[] = {
        {{0, 0, 0}, 1, true, true},   {{0, 0, 0}, 0, false, false},  {{6, 0, 0}, 1, false, false},
        {{6, 0, 0}, 10, true, true},  {{-6, 0, 0}, 1, false, false}, {{-6, 4, 0}, 1, true, false},
        {{6, 4, 0}, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        money.SetPosition(c.position);
        money.SetLocalScale(Vec3(c.scale));
        ASSERT_EQ(!Collect().Meshes().empty(), c.drawn);
        EXPECT_EQ(c.drawn && list.Meshes()[0].inView, c.inView);
    }
}

TEST_F(Collecting, LeavesOutWhatIsSwitchedOffOrDestroyed) {
    Load(R"({"name": "A", "position": [1, 0, 0], "components": {"MeshRenderer": {"mesh": "props/money"}}},
            {"name": "B", "position": [2, 0, 0], "components": {"MeshRenderer": {"mesh": "props/money"}}},
            {"name": "C", "position": [3, 0, 0], "components": {"MeshRenderer": {"mesh": "props/money"}}})");
    world.NodeAt("A").SetActive(false);
    world.NodeAt("C").Destroy();
    world.Step();

    ASSERT_EQ(Collect().Meshes().size(), 1u);
    EXPECT_EQ(list.Meshes()[0].transform[3].x, 2);
}

TEST_F(Collecting, DrawsMarkersAndLinesByTheirOrder) {
    Load(R"({"components": {"LineRenderer": {"points": [[0, 0, 0], [0, 0, 2]], "width": 1, "order": 1}}},
            {"rotation": [90, 0, 0], "components": {"SpriteRenderer": {"sprite": "rounded", "size": [4, 2]}}})");

    ASSERT_EQ(Collect().FlatBatches().size(), 2u);
    EXPECT_LT(glm::distance(list.FlatVertices()[0].position, Vec3(-2, 0, -1)), 1e-4f);
    // A sprite takes six vertices, so the seventh is the line's first: order 1 puts the line after
    // the sprite, though it comes first in the scene.
    EXPECT_NEAR(std::abs(list.FlatVertices()[6].position.x), 0.5f, 1e-4f);
}

TEST_F(Collecting, MovesTheShadowMapByWholeTexels) {
    Load(R"({"name": "Nothing"})");
    const auto texelOfOrigin = [&] {
        // Column 3 is where the world's origin lands, on a scale of -1 to 1 across the map; half
        // the map's size turns that into texels.
        return Vec2(Collect().light.shadowProjection[3]) * (DrawLight::kShadowMapSize / 2.f);
    };
    const Vec2 start = texelOfOrigin();

    Vec2 shift{0};
    for (int step = 1; step < 50; ++step) {
        world.NodeAt("Camera").SetPosition({0.137f * step, 20, 0.071f * step});
        shift = texelOfOrigin() - start;
        ASSERT_LT(glm::distance(shift, glm::round(shift)), 0.01f) << step;
    }
    // Without this a map that stood still would pass.
    EXPECT_GT(glm::length(shift), 100);
}

}  // namespace
}  // namespace engine
