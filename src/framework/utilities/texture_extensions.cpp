/*
 * Cuts a texture into sprites, copies it whole and gives its bounds in pixels; both the tiles and
 * the full copy come from `CopyBlock`.
 */
#include "framework/utilities/texture_extensions.h"

namespace TextureExtensions {

void SplitTextureIntoSprites(const Texture& texture, Vec2i tileCount, std::vector<Sprite>& sprites) {
    sprites.clear();
    // The list is already cleared, so a bad count gives no sprites, and the division below never
    // meets a zero.
    if (tileCount.x <= 0 || tileCount.y <= 0) return;

    // Whole-number division: a width of 100 in 3 columns gives tiles of 33 and leaves 1 pixel
    // over.
    const Vec2i tile = Vec2i(texture.Width(), texture.Height()) / tileCount;
    for (int column = 0; column < tileCount.x; ++column)
        for (int row = 0; row < tileCount.y; ++row)
            sprites.emplace_back(texture.CopyBlock(tile.x * column, tile.y * row, tile.x, tile.y));
}

std::shared_ptr<Texture> GetReadableCopy(const Texture& texture) {
    return texture.CopyBlock(0, 0, texture.Width(), texture.Height());
}

engine::Rect Rect(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

}  // namespace TextureExtensions
