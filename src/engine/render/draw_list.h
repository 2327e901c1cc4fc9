#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct Sprite;
class Texture;
struct Mesh;

/// Where flat geometry is drawn. The spaces are drawn in this order, after the meshes; within one, what is
/// added later covers what was added before.
enum class DrawSpace {
    World,       ///< Hidden by the meshes in front of it.
    WorldOnTop,  ///< In the world, over all meshes.
    Screen,      ///< In pixels from the bottom left.
};

/// How flat geometry is filled.
struct Brush {
    DrawSpace space = DrawSpace::Screen;
    const Texture* texture = nullptr;  ///< None for plain colour.
    /// Above 0, the texture's alpha is a distance field that is cut sharply at this value. Lower values give
    /// fatter shapes, so an outline is the same glyph drawn first with a lower edge.
    float edge = 0.f;

    bool operator==(const Brush&) const = default;
};

/// A corner of flat geometry. The uv runs over the whole texture, from 0 at the bottom left to 1.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// A run of `DrawList::FlatVertices()`, three to a triangle, with one brush.
struct FlatBatch {
    Brush brush;
    uint32_t first = 0;
    uint32_t count = 0;
};

/// One lit, opaque mesh. The spans must stay valid until the list has been drawn.
struct MeshInstance {
    const Mesh* mesh = nullptr;
    Mat4 transform{1.f};
    bool inView = true;  ///< False for a mesh of which only the shadow can be seen.
    bool castsShadow = true;
    std::span<const Mat4> joints =
        {};  ///< One to a joint of the mesh's skeleton, in the mesh's space; none at rest.
    std::span<const float> blendWeights = {};  ///< One to a blend shape; 100 is the whole shape.
    /// What multiplies the sRGB colour of the vertices of each dye; none leaves the colours as modelled.
    std::span<const Vec3> dyes = {};
};

/// The camera that a frame is seen through. Its projection maps depth to -1..1.
struct DrawCamera {
    Mat4 view{1.f};
    Mat4 projection{1.f};
    Vec2 screenSize{1.f};

    Vec3 Right() const { return {view[0][0], view[1][0], view[2][0]}; }
    Vec3 Up() const { return {view[0][1], view[1][1], view[2][1]}; }
};

/// The light of a frame. The colours multiply a surface's own colour.
struct DrawLight {
    static constexpr int kShadowMapSize = 1024;

    Vec3 direction{0.5065f, -0.766f, 0.3957f};  ///< The way the sunlight travels, of length 1.
    Vec3 sun{0.25f, 0.24f, 0.10f};              ///< Added where the sun reaches.
    Vec3 sky{0.79f, 0.79f, 0.91f};              ///< The fill on faces that look up.
    Vec3 ground{0.82f, 0.79f, 0.74f};           ///< The fill on faces that look down.
    Color background{0.6f, 0.86f, 0.96f, 1.f};
    float shadowDistance = 60;   ///< Shadows end this far from the camera.
    Mat4 shadowProjection{1.f};  ///< From the world to the shadow map's clip space.
    float shadowTexel = 0.f;     ///< The width of a shadow-map texel in the world.
};

/// Everything that one frame shows, as plain data for a renderer. It is reused from frame to frame and keeps
/// its memory.
class DrawList {
public:
    DrawCamera camera;
    DrawLight light;
    double time = 0;  ///< Of the frame, in real seconds.

    void Clear();

    void AddMesh(const MeshInstance& instance) { _meshes.push_back(instance); }

    /// Flat geometry is unlit, blended and seen from both sides.
    void AddTriangle(const Brush& brush, const FlatVertex& a, const FlatVertex& b, const FlatVertex& c);

    /// The corners go round the quad.
    void AddQuad(const Brush& brush, const std::array<FlatVertex, 4>& corners);

    /// Fills `area` of the XY plane of `transform` with the part `uv` of the brush's texture.
    void AddRect(const Brush& brush, const Mat4& transform, const Rect& area, const Rect& uv,
                 const Color& color);

    /// Stretches a sprite over `area` of the XY plane of `transform`. With a `borderScale` above 0 the sprite
    /// is sliced: each pixel of its border takes that many units, or fewer where the area is too small.
    void AddSprite(DrawSpace space, const Sprite& sprite, const Mat4& transform, const Rect& area,
                   const Color& color, float borderScale = 0.f);

    std::span<const MeshInstance> Meshes() const { return _meshes; }
    std::span<const FlatBatch> FlatBatches() const { return _batches; }
    std::span<const FlatVertex> FlatVertices() const { return _vertices; }

private:
    std::vector<MeshInstance> _meshes;
    std::vector<FlatBatch> _batches;
    std::vector<FlatVertex> _vertices;
};

}  // namespace engine
