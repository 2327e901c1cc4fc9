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

    /// Makes it the mesh that is drawn, with the shader inputs 0 to 4. Where only depth is drawn, vertices
    /// that differ in normal or colour alone count as one.
    void Bind(bool depthOnly) const;

    /// Sends the vertices anew, with the blend shapes applied.
    void Reshape(std::span<const float> blendWeights);

    int IndexCount() const;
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
    GlBuffer _weldedIndices;
    int _influences = 0;
};

}  // namespace desktop
