#pragma once

#include "desktop/gl/flat_painter.h"
#include "desktop/gl/mesh_painter.h"

namespace desktop {

/// Draws draw lists with the current OpenGL ES 3.0 context: the sun's shadow map, the multisampled world, and
/// the screen's interface over it.
class Renderer {
public:
    explicit Renderer(const engine::Assets& assets);

    /// Fills the framebuffer `target`, which has the size of the list's screen.
    DrawCounts Draw(const engine::DrawList& list, GLuint target);

    /// These do now what the first frame that shows the thing would have to do. A frame must have been drawn.
    void Prepare(const engine::Mesh& mesh);
    void Prepare(const engine::Texture& texture) { _flats.Prepare(texture); }

private:
    void DrawShadowMap(const engine::DrawList& list, DrawCounts& counts);
    void DrawFloors(const engine::DrawList& list, DrawCounts& counts);
    void DrawAboveFloors(const engine::DrawList& list, DrawCounts& counts);
    void AimAtWorld();
    void DrawWorld(const engine::DrawList& list, DrawCounts& counts);
    void FitWorldBuffer(engine::Vec2i size, GLuint target);

    MeshPainter _meshes;
    FlatPainter _flats;
    GlTexture _shadowMap;
    GlFramebuffer _shadowBuffer;
    /// What the shadow map was last drawn for, and when.
    engine::DrawLight _shadowLight;
    double _shadowTime = -1;
    GlRenderbuffer _worldColor;
    GlRenderbuffer _worldDepth;
    GlFramebuffer _worldBuffer;
    engine::Vec2i _size{0};
};

}  // namespace desktop
