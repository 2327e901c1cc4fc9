/*
 * Draws the showroom scene offscreen and judges it by comparing pictures taken before and after a
 * single change, such as a hidden node or a new blend weight. Picture draws afresh and returns a
 * texture that must stay as it was when the next one is drawn. PixelOf finds where a world point
 * lands through the main camera, and Changed counts the differing pixels around that spot.
 */
#include "desktop/window/offscreen_view.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/test_world.h"

namespace desktop {
namespace {

using namespace engine;

class Showroom : public testing::Test {
protected:
    Showroom() {
        world.LoadScene("showroom");
        world.Step();
    }

    std::shared_ptr<Texture> Picture() {
        view.Draw();
        return view.Picture();
    }

    static Vec3 ColorAt(const Texture& picture, Vec2i pixel) {
        // Four bytes to a pixel, row after row, with the fourth left out of the result. In a
        // picture 540 wide, pixel {10, 2} starts at byte 4 * (2 * 540 + 10) = 4360.
        const auto bytes = picture.Pixels().subspan(size_t{4} * (pixel.y * picture.Width() + pixel.x));
        return {bytes[0], bytes[1], bytes[2]};
    }

    static Vec2 PixelOf(Vec3 point) { return Camera::Main()->WorldToScreen(point); }

    /// How many pixels within `reach` of a place on the screen differ.
    static int Changed(const Texture& before, const Texture& after, Vec2i center, int reach = 40) {
        int count = 0;
        // The default reach covers 80 by 80 pixels, 6400 in all. Nothing clips the square, so the
        // caller must keep it inside the picture.
        for (int y = center.y - reach; y < center.y + reach; ++y)
            for (int x = center.x - reach; x < center.x + reach; ++x)
                count += glm::distance(ColorAt(before, {x, y}), ColorAt(after, {x, y})) > 30;
        return count;
    }

    support::TestWorld world;
    OffscreenView view;
};

TEST_F(Showroom, ShowsEachOfItsPartsInItsPlace) {
    Node& figure = world.NodeAt("Figure");
    figure.Require<NavAgent>().SetDestination({0, 0, 4});
    ASSERT_TRUE(world.RunUntil([&] { return figure.Position().z < 7.5f; }));
    // On its way to z = 4 the figure must already have swerved sideways when it passes 7.5.
    EXPECT_GT(std::abs(figure.Position().x), 1.2f) << "it walks through the shelf";
    const auto whole = Picture();
    whole->WritePng(testing::TempDir() + "showroom.png");

    const struct {
        const char* node;
        Vec2 pixel;
    } parts[] = {
        {"Figure", PixelOf(figure.Position() + kUp)},
        {"Confetti", PixelOf({-3, 2, 11})},
        {"Marker", PixelOf({0, 0, 4})},
        {"Label/Text", PixelOf({0, 3, 8.6f})},
        {"Interface/Button/Text", {270, 87}},
        {"Interface/Button", {190, 87}},
    };
    // Parts stay hidden once they are done, so order matters: the button's text comes before the
    // button, whose hiding takes its children along. The spot at {440, 800} is a control that no
    // part may touch.
    for (const auto& part : parts) {
        const auto with = Picture();
        world.NodeAt(part.node).SetActive(false);
        const auto without = Picture();
        EXPECT_GT(Changed(*with, *without, part.pixel), 200) << part.node;
        EXPECT_EQ(Changed(*with, *without, {440, 800}), 0) << part.node;
    }
}

TEST_F(Showroom, ShadowsFallAwayFromTheSunAndAreLightAndCool) {
    const Vec2 sunward = PixelOf({-1.6f, 0, 8});
    const Vec2 shaded = PixelOf({1.4f, 0, 8.2f});
    const auto with = Picture();
    world.NodeAt("Shelf").SetActive(false);
    const auto without = Picture();

    EXPECT_EQ(ColorAt(*with, sunward), ColorAt(*without, sunward));
    // A ratio for each channel, so a surface that goes from 200 to 160 in shadow gives 0.8. Blue
    // must keep a larger share than red, which is what makes the shadow cool.
    const Vec3 share = ColorAt(*with, shaded) / ColorAt(*without, shaded);
    EXPECT_GT(share.r, 0.7f);
    EXPECT_LT(share.r, 0.9f);
    EXPECT_GT(share.b, share.r + 0.05f);
}

TEST_F(Showroom, JointsAndBlendShapesMoveTheirMeshes) {
    const auto before = Picture();
    world.At<SkinnedMeshRenderer>("Plant/Growth").SetBlendShapeWeight(0, 110);
    world.Run(0.15);
    const auto after = Picture();

    EXPECT_GT(Changed(*before, *after, PixelOf({0.2f, 1, 12})), 100);
    EXPECT_GT(Changed(*before, *after, PixelOf({-2.5f, 1, 5})), 500);
    // An unchanged third spot rules out that the whole picture shifted or changed its light.
    EXPECT_EQ(Changed(*before, *after, PixelOf({0, 0, 8})), 0);
}

TEST_F(Showroom, CopiesOfAMeshShareADrawCallAtAnySize) {
    const DrawCounts one = view.Draw();
    const Node& shelf = world.NodeAt("Shelf");
    for (int i = 0; i < 50; ++i) Scene::Current().Clone(shelf, nullptr);
    // The resize falls between the two draws, so the second must also bring the picture to the new
    // height.
    world.screen.size = {720, 1280};
    const DrawCounts many = view.Draw();

    EXPECT_EQ(many.drawCalls, one.drawCalls);
    // More than 100 extra triangles for each of the 50 clones shows that the copies are really
    // drawn and not dropped to keep the call count equal.
    EXPECT_GT(many.triangles, one.triangles + 50 * 100);
    EXPECT_EQ(view.Picture()->Height(), 1280);
}

}  // namespace
}  // namespace desktop
