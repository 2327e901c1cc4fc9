/*
 * Interface elements are loaded from JSON, the render system collects them into a draw list, and
 * the resulting vertices are examined. Nothing has to reach a screen: order is read from colours,
 * filled shares from triangle areas, and text from the number and place of its quads. The last
 * test repeats a whole round of changing, tapping and collecting to see that it allocates no
 * memory.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/allocations.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace engine {
namespace {

using support::TestWorld;

std::vector<FlatVertex> Drawn() {
    DrawList list;
    SystemOf<RenderSystem>().CollectWorld(list);
    // The vertices are copied out because the list that holds them ends with this function.
    return {list.FlatVertices().begin(), list.FlatVertices().end()};
}

/// Plain images are told apart by their red.
std::vector<int> DrawnReds() {
    std::vector<int> reds;
    const std::vector<FlatVertex> vertices = Drawn();
    // A plain image is one quad of two triangles, six vertices, so the first of every six stands
    // for the image. Anything else in the scene would upset the count.
    for (std::size_t i = 0; i < vertices.size(); i += 6)
        reds.push_back(RoundToInt(vertices[i].color.r * 255));
    return reds;
}

TEST(UiDrawing, WorldCanvasesInViewComeFarToNearAndThenTheScreenBySortOrder) {
    TestWorld world;
    // The red must be a single digit, since it fills one place of the hex colour. 9 marks what
    // must not be drawn.
    const auto inWorld = [](const char* position, int red) {
        return fmt::format(R"({{"position": {}, "components": {{
            "UiRect": {{"size": 1}}, "Canvas": {{"space": "World"}}, "Image": {{"color": "#0{}0000"}}}}}})",
                           position, red);
    };
    world.Load(R"([{"components": {"Camera": {}}},
        {"components": {"Canvas": {"sortOrder": 1}, "Image": {"color": "#050000"}}},
        {"name": "Hud", "components": {"Canvas": {}}, "children": [
            {"components": {"Canvas": {"sortOrder": 2}, "Image": {"color": "#060000"}}},
            {"components": {"Canvas": {}, "Image": {"color": "#030000"}}},
            {"components": {"Canvas": {"enabled": false}, "Image": {"color": "#090000"}}},
            {"components": {"Image": {"color": "#040000"}}}]},)" +
               inWorld("[0, 0, 5]", 2) + "," + inWorld("[50, 0, 5]", 9) + "," + inWorld("[0, 0, 9]", 1) +
               "]");
    // The canvas at depth 9 comes before the one at 5, and the one at x = 50 is out of view. A
    // nested canvas with its own sort order leaves its parent's place: 6 is drawn after 5 although
    // it sits in Hud.
    EXPECT_EQ(DrawnReds(), (std::vector{1, 2, 3, 4, 5, 6}));
    // Disabling a canvas also hides the canvases nested in it, so 3, 4 and 6 go together.
    world.At<Canvas>("Hud").SetEnabled(false);
    EXPECT_EQ(DrawnReds(), (std::vector{1, 2, 5}));
}

TEST(UiDrawing, AFillCoversItsShareOfTheRectangle) {
    for (const char* fields :
         {R"("fill": "Radial")", R"("sprite": "ring_fill")", R"("sprite": "bar_fill")"}) {
        TestWorld world;
        world.Load(
            fmt::format(R"([{{"name": "Bar", "components": {{"Canvas": {{}}, "Image": {{{}}}}}}}])", fields));
        for (const float amount : {0.f, 0.25f, 0.625f, 1.f}) {
            world.At<Image>("Bar").SetFillAmount(amount);
            const std::vector<FlatVertex> v = Drawn();
            float area = 0;
            // Half the length of the cross product is a triangle's area. The image fills the 540
            // by 960 screen, so an amount of 0.25 should cover 129600 square pixels. Overlapping
            // triangles would count twice and fail.
            for (std::size_t i = 0; i < v.size(); i += 3)
                area += glm::length(glm::cross(v[i + 1].position - v[i].position,
                                               v[i + 2].position - v[i].position)) /
                        2;
            EXPECT_NEAR(area / (540 * 960), amount, 1e-3f) << fields;
        }
    }
}

TEST(UiDrawing, TypedTextAppearsInItsFinalPlaceAndFollowsChanges) {
    TestWorld world;
    world.Load(R"([{"name": "Line", "components": {"Canvas": {}, "Text": {"text": "é b c"}}}])");
    Text& text = world.At<Text>("Line");
    const std::vector<FlatVertex> whole = Drawn();
    // Five characters make three quads, because spaces draw nothing.
    ASSERT_EQ(whole.size(), 3 * 6u);

    // The limit counts characters: é, the space and b, hence two quads. In bytes it would end
    // before the b, as é takes two. The first quad stays put because the whole text is laid out,
    // not just the visible part.
    text.SetVisibleCharacters(3);
    ASSERT_EQ(Drawn().size(), 2 * 6u);
    EXPECT_EQ(Drawn()[0].position, whole[0].position);

    text.SetText("é");
    ASSERT_EQ(Drawn().size(), 6u);
    // The text is centred, so a shorter one starts further right.
    EXPECT_GT(Drawn()[0].position.x, whole[0].position.x);
}

TEST(UiDrawing, CountingAndTappingAllocateNothingOnceWarm) {
    TestWorld world;
    world.Load(R"([{"name": "Money", "components": {"Canvas": {}, "Image": {}, "Button": {}, "Text": {}}}])");
    Text& text = world.At<Text>("Money");
    // The list lives outside the lambda so that its storage is kept from one round to the next.
    DrawList list;
    const auto count = [&] {
        for (const char* amount : {"1,250", "975"}) {
            text.SetText(amount);
            support::Tap(world, text.GetNode());
            SystemOf<RenderSystem>().CollectWorld(list);
        }
    };
    // The first round may allocate; it fills the buffers that the measured one reuses. The two
    // amounts differ, so each SetText is a real change.
    count();
    EXPECT_EQ(support::AllocationsDuring(count), 0u);
}

}  // namespace
}  // namespace engine
