#pragma once

#include <span>

#include "desktop/gl/gl_object.h"

namespace engine {
struct Mesh;
}

namespace desktop {

/// A mesh's vertices and indices on the graphics device.
class GpuMesh {
public:
    /// Unless it is `posed`, a skinned mesh is drawn as a rigid one.
    GpuMesh(const engine::Mesh& mesh, bool posed);

    /// Makes it the mesh that is drawn, with the shader inputs 0 to 4, and gives its number of indices. As a
    /// shadow it has fewer triangles.
    int Bind(bool asShadow) const;

    /// Sends the vertices anew, with the blend shapes applied.
    void Reshape(std::span<const float> blendWeights);

    /// The most joints that move any one vertex; 0 for a rigid mesh.
    int Influences() const { return _influences; }

private:
    void UploadColors();
    void UploadSkin();

    const engine::Mesh& _mesh;
    GlVertexArray _layout;
    GlBuffer _shape;
    GlBuffer _colors;
    GlBuffer _skin;
    GlBuffer _indices;
    GlBuffer _shadowIndices;
    size_t _shadowIndexCount = 0;
    int _influences = 0;
};

}  // namespace desktop
