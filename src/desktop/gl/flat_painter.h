#pragma once

#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "desktop/gl/draw_counts.h"
#include "desktop/gl/shader.h"
#include "desktop/gl/texture_atlas.h"
#include "engine/render/draw_list.h"

namespace desktop {

/// Draws the flat geometry of a draw list: sprites, lines, particles, the interface and its text.
class FlatPainter {
public:
    explicit FlatPainter(const engine::Assets& assets);

    /// Draws what the list holds for one space, with one call for each run on one page of the atlas.
    void Paint(const engine::DrawList& list, engine::DrawSpace space, const engine::Mat4& viewProjection,
               DrawCounts& counts);

    void Prepare(const engine::Texture& texture) { _atlas.Find(&texture); }

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 uvAndEdge;
        glm::u8vec4 color;
    };

    void Flush(GLuint page, DrawCounts& counts);

    Shader _shader;
    TextureAtlas _atlas;
    GlVertexArray _layout;
    GlBuffer _buffer;
    std::vector<Vertex> _vertices;
};

}  // namespace desktop
