#pragma once

#include <span>

#include "desktop/gl/gl_object.h"
#include "desktop/gl/gpu_triangles.h"

namespace desktop {

/// A mesh's vertices and indices on the graphics device.
class GpuMesh {
public:
    /// Unless it is `posed`, a skinned mesh is drawn as a rigid one.
    GpuMesh(const engine::Mesh& mesh, bool posed);

    /// Makes it the mesh that is drawn, with the shader inputs 0 to 4.
    void Bind() const { glBindVertexArray(_layout); }
    /// As a shadow it has fewer.
    GpuTriangles& Triangles(bool asShadow) { return asShadow ? _shadowTriangles : _triangles; }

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
    GpuTriangles _triangles;
    GpuTriangles _shadowTriangles;
    int _influences = 0;
};

}  // namespace desktop
