/*
 * Checks how sprites are loaded from a picture and a shared description file, how broken ones are
 * reported, and how a bordered sprite is cut into slices. The loading tests write real files to a
 * temporary folder; the slicing test needs no file and reads the vertices of a draw list.
 */
#include "engine/render/sprite.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Sprites : public testing::Test {
protected:
    Sprites() {
        std::filesystem::create_directory(folder.PathOf("ui"));
        Texture(2, 2, PixelFormat::Alpha, {10, 20, 30, 40}).WritePng(folder.PathOf("ui/grey.png"));
    }

    support::TempFolder folder;
    Assets assets{{folder.Path()}};
};

TEST_F(Sprites, LoadWithTheirBorderAndTheirRowsFromTheBottom) {
    assets.AddFile("ui/sprites.json", R"({"grey": {"border": [1, 0, 0, 2]}})");
    const Sprite& sprite = assets.Load<Sprite>("grey");

    EXPECT_EQ(sprite.Size(), Vec2(2, 2));
    EXPECT_EQ(sprite.border.left, 1);
    EXPECT_EQ(sprite.border.top, 2);
    const auto column = sprite.texture->CopyBlock(1, 0, 1, 2);
    EXPECT_THAT(std::vector(column->Pixels().begin(), column->Pixels().end()),
                ElementsAre(20, 20, 20, 255, 40, 40, 40, 255));
}

TEST_F(Sprites, ThatAreBrokenNameTheirFile) {
    assets.AddFile("ui/text.png", "no picture");
    // The first 33 bytes of a PNG are its signature and header, so 45 leave the size readable and
    // cut the pixels off. The check below therefore asks for the pixels too, not just for the
    // sprite.
    assets.AddFile("ui/cut.png", assets.ReadFile("ui/grey.png").substr(0, 45));
    assets.AddFile("ui/sprites.json", R"({"grey": {"border": [1, 2]}})");

    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"absent", "ui/absent.png"},
                 {"text", "ui/text.png"},
                 {"cut", "ui/cut.png"},
                 {"grey", "ui/sprites.json"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { assets.Load<Sprite>(c.name).texture->Pixels(); },
                    ThrowsMessage<ContentError>(HasSubstr(c.file)));
}

TEST(SlicedSprite, KeepsItsCornersSquareAndShrinksThemOnlyToFit) {
    Sprite sprite(std::make_shared<Texture>(40, 40));
    sprite.border = {10, 10, 10, 10};

    // The border of 10 is drawn at scale 2, giving corners of 20. In a height of 16 two of them do
    // not fit, so each shrinks to 8 and the middle row vanishes: 6 slices instead of 9.
    const struct {
        Rect area;
        float corner;
        size_t slices;
    } cases[] = {{{0, 0, 300, 100}, 20, 9}, {{0, 0, 300, 16}, 8, 6}};
    for (const auto& c : cases) {
        DrawList list;
        list.AddSprite(DrawSpace::Screen, sprite, Mat4(1), c.area, {}, 2);

        ASSERT_EQ(list.FlatVertices().size(), c.slices * 6);
        EXPECT_EQ(list.FlatBatches().size(), 1u);
        const FlatVertex& innerCorner = list.FlatVertices()[2];
        EXPECT_EQ(innerCorner.position, Vec3(c.corner, c.corner, 0));
        // The texture is not cut to fit: 10 of 40 pixels stay 0.25, however small the corner is
        // drawn.
        EXPECT_EQ(innerCorner.uv, Vec2(0.25f));
    }
}

}  // namespace
}  // namespace engine
