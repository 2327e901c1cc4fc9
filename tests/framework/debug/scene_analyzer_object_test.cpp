/*
 * Loads a scene with one active and one inactive node and puts the analyzer's searches by vertex
 * count, material count and material to it.
 */
#include "framework/debug/scene_analyzer_object.h"

#include <gmock/gmock.h>

#include "engine/assets/model_mesh.h"
#include "support/test_world.h"

TEST(SceneAnalyzerObject, FindsInactiveNodesTooAndOnlyAboveTheLimit) {
    support::TestWorld world;
    world.Load(R"([
        {"name": "Small", "components": {"MeshRenderer": {"mesh": "props/money"}, "SceneAnalyzerObject": {}}},
        {"name": "Large", "active": false, "components": {"MeshRenderer": {"mesh": "plants/cactus_a"}}}])");
    const auto& analyzer = world.At<SceneAnalyzerObject>("Small");
    const Mesh& small = LoadAsset<Mesh>("props/money");

    // The limit is the small mesh's own vertex count, so a comparison that let equal counts
    // through would bring back Small as well.
    EXPECT_THAT(analyzer.FindVertexMoreThan(static_cast<int>(small.vertices.size())),
                testing::ElementsAre(&world.NodeAt("Large")));
    EXPECT_EQ(analyzer.FindMaterialMoreThan(0).size(), 2u);
    EXPECT_THAT(analyzer.FindObjectsWithMaterial(small.materials.at(0)),
                testing::Contains(&world.NodeAt("Small")));
    EXPECT_TRUE(analyzer.FindObjectsWithMaterial({"unused"}).empty());
}
