/*
 * Gathers the triangles of one draw space and sends them in as few calls as their order and atlas
 * pages allow. Paint moves the texture coordinates into the atlas, and Flush uploads and draws
 * what has gathered. Batches keep their order in the list, so a page that comes back later costs
 * another call.
 */
#include "desktop/gl/flat_painter.h"

#include "desktop/gl/color_bytes.h"

namespace desktop {

FlatPainter::FlatPainter(const engine::Assets& assets) : _shader(assets, "flat") {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uvAndEdge));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void FlatPainter::Paint(const engine::DrawList& list, engine::DrawSpace space,
                        const engine::Mat4& viewProjection, DrawCounts& counts) {
    _shader.Use();
    _shader.Set("viewProjection", viewProjection);
    glBindVertexArray(_layout);

    GLuint page = 0;
    for (const engine::FlatBatch& batch : list.FlatBatches()) {
        if (batch.brush.space != space) continue;
        const TextureAtlas::Region region = _atlas.Find(batch.brush.texture);
        // What has gathered belongs to the old page, so it must go out before the page changes.
        // Pages 1, 1, 2, 1 make three calls.
        if (region.page != page) Flush(page, counts);
        page = region.page;
        for (const engine::FlatVertex& vertex : list.FlatVertices().subspan(batch.first, batch.count))
            _vertices.push_back({vertex.position,
                                 {region.origin + vertex.uv * region.size, batch.brush.edge},
                                 ColorBytes(vertex.color)});
    }
    Flush(page, counts);
}

void FlatPainter::Flush(GLuint page, DrawCounts& counts) {
    if (_vertices.empty()) return;
    const int count = static_cast<int>(_vertices.size());
    // This gives new storage to the same buffer, so the attributes recorded in the constructor
    // stay valid.
    Upload(GL_ARRAY_BUFFER, _buffer, _vertices, GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, page);
    glDrawArrays(GL_TRIANGLES, 0, count);
    counts.triangles += count / 3;
    ++counts.drawCalls;
    _vertices.clear();
}

}  // namespace desktop
