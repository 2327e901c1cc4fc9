#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "framework/prelude.h"

namespace TextureExtensions {

/// Replaces `sprites` by equal tiles of the texture, column by column and bottom tile first. Pixels that are
/// left over at the right and the top are not used.
void SplitTextureIntoSprites(const Texture& texture, Vec2i tileCount, std::vector<Sprite>& sprites);

std::shared_ptr<Texture> GetReadableCopy(const Texture& texture);
engine::Rect Rect(const Texture& texture);

}  // namespace TextureExtensions
