#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "desktop/gl/gl_object.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace desktop {

/// Packs every texture that is drawn into a few large mip-mapped pages, so that pictures and text of any kind
/// go into one draw call. A texture is sent when first drawn, and again after it has changed.
class TextureAtlas {
public:
    /// Where a texture lies: its uv becomes `origin + uv * size` on the page.
    struct Region {
        GLuint page = 0;
        engine::Vec2 origin{0.f};
        engine::Vec2 size{0.f};
    };

    /// No texture stands for plain white.
    Region Find(const engine::Texture* texture);

private:
    /// A row of cells of about one height, filled from the left.
    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    struct Page {
        GlTexture texture;
        glm::ivec2 size{0};
        std::vector<Shelf> shelves;
        int filledHeight = 0;
    };

    struct Cell {
        GLuint page = 0;
        glm::ivec2 pageSize{0};
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        uint32_t version = 0;
    };

    Cell Allocate(glm::ivec2 size);
    void AddPage(glm::ivec2 size);
    static void Fill(const Cell& cell, const engine::Texture& texture);

    std::vector<Page> _pages;
    std::unordered_map<uint32_t, Cell> _cells;
    engine::Texture _white{1, 1, engine::PixelFormat::Alpha, {255}};
};

}  // namespace desktop
