/*
 * Checks small helper functions one group at a time, mostly against results worked out by hand.
 * Groups that work on nodes, the camera, the device or random choices set up a TestWorld first.
 * Several checks sit on the edge of a rule, such as an empty ring, a range of no width or an exact
 * tie.
 */
#include <set>

#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "framework/utilities/ballistics.h"
#include "framework/utilities/enum_data_container.h"
#include "framework/utilities/marble_bag.h"
#include "framework/utilities/point_layouts.h"
#include "framework/utilities/random_extensions.h"
#include "framework/utilities/screen_space.h"
#include "framework/utilities/text_parsing.h"
#include "framework/utilities/texture_extensions.h"
#include "framework/utilities/transform_extensions.h"
#include "framework/utilities/useful_functions.h"
#include "framework/utilities/utilities.h"
#include "framework/utilities/vector_extensions.h"
#include "support/near.h"
#include "support/test_world.h"

namespace {

using namespace testing;
using namespace TW::Kessit::Utilities;
using namespace UsefulFunctions;
using support::TestWorld;

TEST(Vectors, AnglesAndTheThresholdOfInput) {
    using namespace VectorExtensions;
    // The threshold lies between 0.00001 and 0.00002 and is applied to the size, whatever the
    // sign.
    EXPECT_FALSE(AbsoluteGreaterThanZero(Vec2(0.00001f, 0)));
    EXPECT_TRUE(AbsoluteGreaterThanZero(Vec2(-0.00002f, 0)));
    EXPECT_FALSE(GreaterThanZero(Vec3(-1)));
    EXPECT_EQ(GetAngleFromVector({0, -1, 0}), 270);
    EXPECT_EQ(GetAngleFromVector180({0, -1, 0}), -90);
    // Reads x and y, both 0 here, and ignores z; the XZ variant takes z as its second axis, hence
    // 90.
    EXPECT_EQ(GetAngleFromVectorFloat({0, 0, 5}), 0);
    EXPECT_FLOAT_EQ(GetAngleFromVectorFloatXZ({0, 0, 5}), 90);
    EXPECT_THAT(ApplyRotationToVectorXZ(kForward, 90), Near(kRight));
}

TEST(Numbers, PercentagesClampAndRoundToEven) {
    using TWKessit::Utilities::Scripts::Utilities::GetPercentageValue;
    // On the way from 120 to 0, the value 30 has covered 90 of 120, which is 0.75; reversed it is
    // 0.25.
    EXPECT_FLOAT_EQ(GetPercentageValue(30, 120, 0), 0.75f);
    EXPECT_FLOAT_EQ(GetPercentageValue(30, 120, 0, true), 0.25f);
    EXPECT_EQ(GetPercentageValue(200, 120, 0), 0);
    // A range of no width counts as complete instead of dividing by zero.
    EXPECT_EQ(GetPercentageValue(0, 0, 0), 1);
    // 12.5 and 37.5 are exact ties, and go to the even 12 and 38.
    EXPECT_EQ(GetPercentString(0.125f), "12%");
    EXPECT_EQ(GetPercentString(0.375f, false), "38");
    EXPECT_EQ(GetMonthNameShort(8), "Sep");
    // Months count from 0, so 12 is past December and gives January.
    EXPECT_EQ(GetMonthName(12), "January");
}

TEST(PointLayouts, RingsAndSegments) {
    // The ring starts at the top and turns anticlockwise by 360 / 4 = 90 degrees.
    EXPECT_THAT(GetPositionListAround(kZero, 1, 4),
                ElementsAre(Near(kUp), Near(-kRight), Near(-kUp), Near(kRight)));
    EXPECT_THAT(GetPositionListAround(kZero, 1, 0), IsEmpty());
    // The step expected is the whole part of 360 / 7, which is 51.
    EXPECT_THAT(GetPositionListAround(kZero, 1, 7)[1], Near(GetVectorFromAngle(90 + 51)));
    EXPECT_THAT(GetPositionListAround(kZero, 2, std::vector{1, 1}),
                ElementsAre(Near(2.f * kUp), Near(4.f * kUp)));

    const Vec3 end(3, 0, 0);
    // With the start included, three points span two gaps of 1.5; without it they close three gaps
    // of 1.
    EXPECT_THAT(GetPositionListAlongAxis(kZero, end, 3, true), ElementsAre(kZero, Near(end / 2.f), end));
    EXPECT_THAT(GetPositionListAlongAxis(kZero, end, 3), ElementsAre(Near(kRight), Near(2.f * kRight), end));
}

TEST(Ballistics, TheArcPeaksAtItsHeightAndMeetsTheTarget) {
    TestWorld world;
    Node& ball = Scene::Current().CreateNode("Ball");
    auto& line = ball.Add<LineRenderer>();
    const Vec3 target(4, 0, 2);

    // Two segments make three points, with the peak of 3 above the midpoint.
    DrawObliquePath(ball, target, 3, line, 2);
    EXPECT_THAT(std::vector(line.Points().begin(), line.Points().end()),
                ElementsAre(kZero, Near(Vec3(2, 3, 1)), Near(target)));

    ObliqueLaunch(ball.Add<Body>(), target, 3);
    // Nothing in this world stops the ball, so the check has to catch it as it passes the target.
    EXPECT_TRUE(world.RunUntil([&] { return glm::distance(ball.Position(), target) < 0.2f; }, 2));
}

TEST(ScreenSpace, ScreenPointsLeadBackToTheWorld) {
    TestWorld world;
    world.Load(R"([{"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}}])");
    const Vec3 point(1, 2, 0);
    EXPECT_THAT(GetWorldPositionFromUI_Perspective(MainCamera().WorldToScreen(point)), Near(point));
    EXPECT_TRUE(IsPositionInsideCamera(point));
    // Behind the camera, which stands at z -10; the next point is in front of it but too far to
    // the side.
    EXPECT_FALSE(IsPositionInsideCamera({0, 0, -20}));
    EXPECT_FALSE(IsPositionInsideCamera({9, 0, 0}));
}

TEST(Transforms, ACloneStandsAtTheOriginAndNamedChildrenAreSpared) {
    TestWorld world;
    world.Load(R"([{"name": "Box", "position": [5, 0, 0], "children": [{"name": "A"}, {"name": "B"}]}])");
    Node& box = world.NodeAt("Box");
    // The copy becomes a child of Box, yet stands at the world origin and not at Box's x of 5.
    const Node& copy = TransformExtensions::CloneTransform(world.NodeAt("Box/A"), kZero, "C");
    EXPECT_THAT(copy.Position(), Near(kZero));

    // Names are matched by exact case, so b does not spare B.
    TransformExtensions::DestroyChildren(box, {"C", "b"});
    world.Step();
    EXPECT_EQ(box.FirstChild(), &copy);
    EXPECT_EQ(box.LastChild(), &copy);
}

TEST(Textures, TilesComeColumnByColumnFromTheBottom) {
    std::vector<Sprite> tiles;
    // Asks for 2 by 2 tiles: 3 / 2 gives a width of 1 pixel, and the third column, the 9s, is left
    // over.
    TextureExtensions::SplitTextureIntoSprites(Texture(3, 2, PixelFormat::Alpha, {1, 2, 9, 3, 4, 9}), {2, 2},
                                               tiles);
    std::vector<int> pixels;
    for (const Sprite& tile : tiles) pixels.push_back(tile.texture->Pixels()[0]);
    EXPECT_THAT(pixels, ElementsAre(1, 3, 2, 4));
}

TEST(RandomHelpers, WeightsBagsAndNames) {
    using namespace RandomExtensions;
    TestWorld world;
    std::vector items{1, 2, 3};
    // Just the 2 has any weight, so twenty draws must agree; with no weight at all, the last item
    // is the answer.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GetWeightedRandomItem(items, {0, 5, 0}), 2);
    EXPECT_EQ(GetWeightedRandomItem(items, {0, 0, 0}), 3);

    Shuffle(items);
    MarbleBag bag(items);
    // A set makes the order irrelevant, and three different values show that nothing came out
    // twice.
    EXPECT_EQ((std::set{bag.PickRandom(), bag.PickRandom(), bag.PickRandom()}), (std::set{1, 2, 3}));
    EXPECT_EQ(bag.PickRandom(), 0);

    EXPECT_THAT(GetRandomString(40), MatchesRegex("[A-Z0-9]{40}"));
    EXPECT_THAT(GetRandomName(true, true, true), MatchesRegex("[A-Z][a-z]+ [A-Z]\\."));
}

TEST(TextParsing, FollowsTheDeviceAndFallsBack) {
    using namespace EnumerableExtensions;
    TestWorld world;
    world.device.info.decimalSeparator = ',';
    EXPECT_EQ(Parse_Float(" 1,5"), 1.5f);
    EXPECT_EQ(Parse_Float("leaf"), -1);
    EXPECT_EQ(Parse_Int("1.5", 7), 7);
    // The doubled separator and the end of the text after it each give an empty part, and both are
    // kept.
    EXPECT_THAT(SplitString("a--b----", "--"), ElementsAre("a", "b", "", ""));
}

TEST(EnumDataContainer, HoldsAValueForEachEnumerator) {
    EnumDataContainer<Ease, int> values;
    ASSERT_TRUE(TryFromJson(R"({"content": [4, 5]})", values));
    EXPECT_EQ(values[values.Length() - 1], 5);
    EXPECT_EQ(values.GetEnumType(1), Ease::InQuad);
    EXPECT_THROW(values.GetEnumType(99), std::out_of_range);
}

}  // namespace
