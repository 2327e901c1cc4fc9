/*
 * Gives each texture a cell on a shared page and keeps the cell's pixels up to date. Find looks
 * the cell up by the texture's id, has Allocate place it on a shelf when it is new, and has Fill
 * send the pixels when the version differs. Allocate tries the existing pages in order and adds
 * one when none has room. Cells are not given back, so a page only fills up.
 */
#include "desktop/gl/texture_atlas.h"

#include <algorithm>

#include <glm/gtc/type_precision.hpp>

namespace desktop {
namespace {

using engine::Texture;
using engine::Vec2;
using Pixel = glm::u8vec4;

constexpr int kPageSize = 2048;
constexpr int kMipLevels = 4;
/// Cells lie on a grid of one texel of the smallest mip level, and have a margin as wide, so no level mixes
/// two.
constexpr int kMargin = 1 << (kMipLevels - 1);

/// Colours are multiplied by alpha, so that filtering draws no dark fringe out of clear pixels.
Pixel Premultiplied(std::span<const uint8_t> pixels, engine::PixelFormat format, size_t index) {
    // All four channels get the alpha value, which is white already multiplied by its alpha.
    if (format == engine::PixelFormat::Alpha) return Pixel(pixels[index]);
    const uint8_t* rgba = &pixels[index * 4];
    // Adding 127 before the division rounds to the nearest value: 200 at alpha 128 becomes (25600
    // + 127) / 255 = 100.
    return {(glm::ivec3(rgba[0], rgba[1], rgba[2]) * int{rgba[3]} + 127) / 255, rgba[3]};
}

/// Averages blocks of four pixels into the front of the same memory.
void Halve(std::vector<Pixel>& pixels, glm::ivec2 size) {
    // Writing in place works because the target never gets ahead of the block being read. Both
    // sides must be even; cells are multiples of 8, so they can be halved three times.
    auto target = pixels.begin();
    for (int y = 0; y < size.y; y += 2) {
        for (int x = 0; x < size.x; x += 2) {
            const Pixel* low = &pixels[y * size.x + x];
            const Pixel* high = low + size.x;
            *target++ =
                (glm::ivec4(low[0]) + glm::ivec4(low[1]) + glm::ivec4(high[0]) + glm::ivec4(high[1]) + 2) / 4;
        }
    }
}

}  // namespace

TextureAtlas::Region TextureAtlas::Find(const Texture* texture) {
    const Texture& source = texture ? *texture : _white;
    const glm::ivec2 size(source.Width(), source.Height());
    Cell& cell = _cells[source.Id()];
    // OpenGL names no texture 0, so page 0 marks a cell that has no place yet. The sum adds a
    // margin on both sides and rounds up to the grid: a width of 20 gives (20 + 23) / 8 * 8 = 40,
    // which is 8 of margin, 20 of picture and 12 of margin.
    if (cell.page == 0) cell = Allocate((size + 3 * kMargin - 1) / kMargin * kMargin);
    if (cell.version != source.Version()) {
        Fill(cell, source);
        cell.version = source.Version();
    }
    // The region leaves out the margin, so uv 0 to 1 covers just the picture.
    return {cell.page, Vec2(cell.corner + kMargin) / Vec2(cell.pageSize), Vec2(size) / Vec2(cell.pageSize)};
}

TextureAtlas::Cell TextureAtlas::Allocate(glm::ivec2 size) {
    for (Page& page : _pages) {
        // A shelf takes cells that are more than a third of its height, to limit the waste above
        // them: one of height 96 accepts 40 but not 32, which goes to another shelf.
        auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
            return size.y <= candidate.height && size.y * 3 > candidate.height &&
                   candidate.next.x + size.x <= page.size.x;
        });
        if (shelf == page.shelves.end()) {
            if (size.x > page.size.x || page.filledHeight + size.y > page.size.y) continue;
            shelf = page.shelves.insert(shelf, {{0, page.filledHeight}, size.y});
            page.filledHeight += size.y;
        }
        const Cell cell{page.texture, page.size, shelf->next, size};
        shelf->next.x += size.x;
        return cell;
    }
    // The new page is at least as large as the cell in both directions, so the second attempt
    // succeeds and the recursion ends there.
    AddPage(glm::max(size, kPageSize));
    return Allocate(size);
}

void TextureAtlas::AddPage(glm::ivec2 size) {
    // Cells copy the page's texture name and size instead of pointing to it, so they stay valid
    // when the vector grows.
    Page& page = _pages.emplace_back();
    page.size = size;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexStorage2D(GL_TEXTURE_2D, kMipLevels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void TextureAtlas::Fill(const Cell& cell, const Texture& texture) {
    const std::span<const uint8_t> source = texture.Pixels();
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(cell.size.x) * cell.size.y);
    for (int y = 0; y < cell.size.y; ++y) {
        // The margin repeats the texture's rim.
        const int row = std::clamp(y - kMargin, 0, texture.Height() - 1) * texture.Width();
        for (int x = 0; x < cell.size.x; ++x)
            pixels.push_back(Premultiplied(source, texture.Format(),
                                           row + std::clamp(x - kMargin, 0, texture.Width() - 1)));
    }

    glBindTexture(GL_TEXTURE_2D, cell.page);
    for (int level = 0; level < kMipLevels; ++level) {
        if (level > 0) Halve(pixels, cell.size >> (level - 1));
        // Corners are sums of cell sizes and thus multiples of 8 too, so the shifts lose nothing:
        // a corner at 40 lies at 20, 10 and 5 on the smaller levels.
        const glm::ivec2 corner = cell.corner >> level;
        const glm::ivec2 size = cell.size >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
}

}  // namespace desktop
