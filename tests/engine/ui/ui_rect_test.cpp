/*
 * Interface nodes are placed by anchors, canvases, a row layout and a slider, and their positions
 * are compared with pixels worked out by hand. The tests load a scene from JSON or build it in
 * code, may change the screen or a property, and then measure with OnScreen or the conversions
 * between screen and local points. Layouts are given in canvas units, which a canvas scales to the
 * screen; on the default 540 by 960 screen a unit is half a pixel. A new screen size is followed
 * by a step before anything is measured.
 */
#include "engine/ui/ui_rect.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/slider.h"
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

using support::TestWorld;

// The children are a complete JSON array, brackets included.
void LoadCanvas(TestWorld& world, std::string_view children) {
    world.Load(
        fmt::format(R"([{{"name": "Ui", "components": {{"Canvas": {{}}}}, "children": {}}}])", children));
}

/// Left, bottom, right and top, in pixels.
Vec4 OnScreen(const Node& node) {
    // Two opposite corners are enough only while the rectangle is not rotated. On a screen canvas,
    // world positions are pixels.
    const Rect bounds = UiRect::BoundsOf(&node);
    return {Vec2(node.LocalToWorld(Vec3(bounds.Min(), 0))), Vec2(node.LocalToWorld(Vec3(bounds.Max(), 0)))};
}

TEST(UiRect, HangsFromItsAnchorsAtEveryScreenSizeEvenWhileInactive) {
    // Both screens scale a unit to half a pixel. The first box is 100 by 50 pixels around the
    // centre, so its left edge is 270 - 50 = 220, or 960 - 50 = 910 in landscape. Without a pivot
    // of its own a box takes that of its anchor; the third case sets one and so hangs half off the
    // screen. Size is added to the span between the anchors, hence -40 leaves a margin of 10
    // pixels on each side.
    const struct {
        const char* fields;
        Vec4 portrait, landscape;
    } cases[] = {
        {R"("size": [200, 100])", {220, 455, 320, 505}, {910, 455, 1010, 505}},
        {R"("anchor": "top-left", "position": [60, -120], "size": [200, 80])",
         {30, 860, 130, 900},
         {30, 860, 130, 900}},
        {R"("anchor": "right", "pivot": "center", "size": 40)", {530, 470, 550, 490}, {1910, 470, 1930, 490}},
        {R"("anchor": "stretch", "size": -40)", {10, 10, 530, 950}, {10, 10, 1910, 950}},
        {R"("anchor": "stretch-bottom", "size": [0, 200])", {0, 0, 540, 100}, {0, 0, 1920, 100}},
        {R"("anchor": [0.5, 0, 1, 0.5])", {270, 0, 540, 480}, {960, 0, 1920, 480}},
    };
    for (const auto& c : cases) {
        TestWorld world;
        // Group has no UiRect, so the anchors below it must still find the canvas. Box is inactive
        // from the start and has to follow the resize all the same.
        LoadCanvas(world, fmt::format(R"([{{"name": "Group", "children": [
            {{"name": "Safe", "components": {{"UiRect": {{"anchor": "stretch", "pivot": "bottom-left"}}}}, "children": [
                {{"name": "Box", "active": false, "components": {{"UiRect": {{{}}}}}}}]}}]}}])",
                                      c.fields));
        const Node& box = world.NodeAt("Ui/Group/Safe/Box");
        EXPECT_THAT(OnScreen(box), Near(c.portrait)) << c.fields;
        world.screen.size = {1920, 960};
        world.Step();
        EXPECT_THAT(OnScreen(box), Near(c.landscape)) << c.fields;
    }
}

TEST(UiRect, MovingTheNodeMovesTheAnchoredPositionWhichAResizeKeeps) {
    TestWorld world;
    LoadCanvas(world, R"([{"name": "Panel", "components": {"UiRect": {"anchor": "bottom", "size": 100}}}])");
    Node& panel = world.NodeAt("Ui/Panel");
    panel.TweenPosition({280, 50, 0}, 0.1f);
    world.Run(0.2);
    // The anchor is at (270, 0), so the node is 10 and 50 pixels away from it, which is (20, 100)
    // in units.
    EXPECT_THAT(panel.Require<UiRect>().AnchoredPosition(), Near(Vec2(20, 100)));

    world.screen.size = {1080, 2340};
    world.Step();
    // On this screen a unit is one pixel and the anchor is at x = 540, so the kept offset gives
    // 540 + 20 = 560 and 100.
    EXPECT_THAT(panel.Position(), Near(Vec3(560, 100, 0)));
}

TEST(UiRect, IsBuiltFromCodeUnderACanvasThatMatchesTheHeight) {
    TestWorld world;
    world.screen.size = {300, 1218};
    world.Load(R"([{"name": "Banner",
                    "components": {"Canvas": {"referenceSize": [1125, 2436], "fit": "Height"}}}])");
    UiRect& rect = UiRect::Create("Image", world.NodeAt("Banner"));
    rect.SetAnchor({0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSize({3000, 250});
    // The height gives the scale, 1218 / 2436 = 0.5, so the rectangle is 1500 by 125 pixels around
    // x = 150, much wider than the screen.
    EXPECT_THAT(OnScreen(rect.GetNode()), Near(Vec4(-600, 0, 900, 125)));
    // The point is 10 pixels right of the pivot and 30 above it, and the scale of 0.5 doubles
    // both.
    EXPECT_THAT(ScreenToLocalPoint(rect.GetNode(), {160, 30}, nullptr).value(), Near(Vec2(20, 60)));
}

TEST(Canvas, InCameraSpaceLooksAsItWouldOnTheScreen) {
    TestWorld world;
    world.Load(R"([
        {"name": "Eye", "position": [3, 10, -8], "rotation": [50, 20, 0], "components": {"Camera": {}}},
        {"name": "Ui", "components": {"Canvas": {"space": "Camera", "camera": "/Eye"}}, "children": [
            {"name": "Dot", "components": {"UiRect": {"anchor": "top-left", "position": [100, -200]}}}]}])");
    const Camera* camera = world.At<Canvas>("Ui").GetCamera();
    const Node& dot = world.NodeAt("Ui/Dot");
    // The dot must appear at 100 / 2 = 50 from the left and 960 - 200 / 2 = 860 from the bottom,
    // however the camera is turned. The tolerance is wider because the points pass through the
    // projection.
    EXPECT_THAT(WorldToScreenPoint(camera, dot.Position()), Near(Vec2(50, 860), 0.1f));
    EXPECT_THAT(ScreenToLocalPoint(dot, {60, 860}, camera).value(), Near(Vec2(20, 0), 0.1f));
}

TEST(RowLayout, FollowsPreferredWidthsAtOnce) {
    TestWorld world;
    LoadCanvas(world, R"([{"name": "Row", "components": {"RowLayout": {"spacing": 20}}, "children": [
        {"name": "A", "components": {"UiRect": {"size": 40}, "LayoutElement": {"preferredWidth": 200}}},
        {"name": "B", "components": {"UiRect": {"size": 40}, "LayoutElement": {"preferredWidth": 200}}}]}])");
    world.At<LayoutElement>("Ui/Row/A").SetPreferredWidth(500);
    // No step comes between the change and the measurement. The row is 500 + 20 + 200 = 720 units
    // or 360 pixels wide and centred, so it runs from 90 to 450 with a gap of 10 after A.
    EXPECT_THAT(OnScreen(world.NodeAt("Ui/Row/A")), Near(Vec4(90, 470, 340, 490)));
    EXPECT_THAT(OnScreen(world.NodeAt("Ui/Row/B")), Near(Vec4(350, 470, 450, 490)));
    world.NodeAt("Ui/Row/A").SetActive(false);
    // An inactive child takes neither width nor spacing, so B is centred alone.
    EXPECT_THAT(OnScreen(world.NodeAt("Ui/Row/B")), Near(Vec4(220, 470, 320, 490)));
}

TEST(Slider, MovesItsKnobFromEndToEnd) {
    TestWorld world;
    LoadCanvas(
        world,
        R"([{"name": "Switch", "components": {"UiRect": {"size": [200, 80]}, "Slider": {"knob": "Knob"}},
        "children": [{"name": "Knob", "components": {"UiRect": {"size": 80}}}]}])");
    const Node& knob = world.NodeAt("Ui/Switch/Knob");
    // The slider covers x 220 to 320. At the start the knob's left edge touches its left end, and
    // at 1 the knob's right edge touches the right end, so the knob does not stick out.
    EXPECT_FLOAT_EQ(OnScreen(knob)[0], 220);
    world.At<Slider>("Ui/Switch").TweenValue(1, 0.25f);
    world.Run(0.3);
    EXPECT_FLOAT_EQ(OnScreen(knob)[2], 320);
}

}  // namespace
}  // namespace engine
