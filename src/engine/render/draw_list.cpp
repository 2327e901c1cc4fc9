/*
 * Breaks rectangles and sprites down to triangles and gathers them with the meshes of a frame. A
 * sprite becomes one rectangle or up to nine, a rectangle one quad and a quad two triangles, so
 * every flat vertex passes through AddTriangle, which alone keeps the batches in step with the
 * vertices.
 */
#include "engine/render/draw_list.h"

#include "engine/render/sprite.h"

namespace engine {
namespace {

/// The four lines that cut a length into a border, a middle and a border.
using Cuts = std::array<float, 4>;

// A start of 0, a length of 10 and borders of 2 and 3 give the cuts 0, 2, 7 and 10.
Cuts Cut(float start, float length, float lowBorder, float highBorder) {
    return {start, start + lowBorder, start + length - highBorder, start + length};
}

Rect Slice(const Cuts& columns, const Cuts& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

// Camera, light and time stay as they were, so whoever refills the list sets them too.
void DrawList::Clear() {
    _meshes.clear();
    _batches.clear();
    _vertices.clear();
}

void DrawList::AddTriangle(const Brush& brush, const FlatVertex& a, const FlatVertex& b,
                           const FlatVertex& c) {
    // Only the last batch may grow, because a batch is one unbroken run of vertices. Returning to
    // an earlier brush starts a new batch, which keeps the order of covering.
    if (_batches.empty() || _batches.back().brush != brush)
        _batches.push_back({brush, static_cast<uint32_t>(_vertices.size())});
    _batches.back().count += 3;
    _vertices.insert(_vertices.end(), {a, b, c});
}

void DrawList::AddQuad(const Brush& brush, const std::array<FlatVertex, 4>& corners) {
    AddTriangle(brush, corners[0], corners[1], corners[2]);
    AddTriangle(brush, corners[0], corners[2], corners[3]);
}

void DrawList::AddRect(const Brush& brush, const Mat4& transform, const Rect& area, const Rect& uv,
                       const Color& color) {
    const auto corner = [&](Vec2 at) {
        return FlatVertex{transform * Vec4(area.Min() + area.Size() * at, 0, 1), uv.Min() + uv.Size() * at,
                          color};
    };
    AddQuad(brush, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void DrawList::AddSprite(DrawSpace space, const Sprite& sprite, const Mat4& transform, const Rect& area,
                         const Color& color, float borderScale) {
    const Brush brush{space, sprite.texture.get()};
    const Rect uv = sprite.Uv();
    if (borderScale <= 0) {
        AddRect(brush, transform, area, uv, color);
        return;
    }

    // Both axes shrink alike in a small area, so that round corners stay round.
    const auto [left, bottom, right, top] = sprite.border;
    float scale = borderScale;
    // Borders of 10 and 10 pixels at a scale of 1 want 20 units; an area 10 wide lowers the scale
    // to 0.5, which leaves the middle column no width.
    if (left + right > 0) scale = std::min(scale, area.width / (left + right));
    if (bottom + top > 0) scale = std::min(scale, area.height / (bottom + top));

    const Vec2 texel = uv.Size() / sprite.Size();
    const Cuts columns = Cut(area.x, area.width, left * scale, right * scale);
    const Cuts rows = Cut(area.y, area.height, bottom * scale, top * scale);
    // These cuts ignore the scale: a shrunken border still shows all of its pixels, only smaller.
    const Cuts uvColumns = Cut(uv.x, uv.width, left * texel.x, right * texel.x);
    const Cuts uvRows = Cut(uv.y, uv.height, bottom * texel.y, top * texel.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = Slice(columns, rows, column, row);
            if (slice.width > 0 && slice.height > 0)
                AddRect(brush, transform, slice, Slice(uvColumns, uvRows, column, row), color);
        }
    }
}

}  // namespace engine
