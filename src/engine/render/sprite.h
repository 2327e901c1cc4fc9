#pragma once

#include "engine/assets/asset.h"
#include "engine/math/math.h"

namespace engine {

class Texture;

/// The rim of a sprite that keeps its size when the sprite is sliced, in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A rectangle of a texture, as images, floor markers and particles show it.
struct Sprite : Asset {
    /// "icons/money" is the whole of ui/icons/money.png. The file ui/sprites.json may give it a
    /// `"border": [left, bottom, right, top]`.
    static std::shared_ptr<Sprite> Load(Assets& assets, std::string_view name);

    /// A sprite of the whole texture.
    explicit Sprite(std::shared_ptr<const Texture> whole);

    Vec2 Size() const { return rect.Size(); }
    /// The rectangle as a part of the texture, from 0 to 1.
    Rect Uv() const;

    std::shared_ptr<const Texture> texture;
    Rect rect;  ///< In pixels from the texture's bottom left.
    SpriteBorder border;
};

}  // namespace engine
