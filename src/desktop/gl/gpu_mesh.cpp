/*
 * Puts a mesh into separate buffers for shape, colours and skin, and records their layout in one
 * vertex array. Only the shape is ever sent again, by Reshape, so it has a buffer of its own. The
 * source mesh is kept by reference and read on each Reshape, so it must outlive this object.
 */
#include "desktop/gl/gpu_mesh.h"

#include <vector>

#include <glm/gtc/color_space.hpp>

#include "desktop/gl/color_bytes.h"
#include "desktop/gl/mesh_shadows.h"

namespace desktop {
namespace {

using engine::VertexSkin;

struct ShapeVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
};

}  // namespace

GpuMesh::GpuMesh(const engine::Mesh& mesh, bool posed)
    : _mesh(mesh), _triangles(mesh, mesh.indices), _shadowTriangles(mesh, ShadowIndices(mesh)) {
    Bind();
    // Leaves the shape buffer bound, which the two attributes below record. They must be set
    // before UploadColors binds another.
    Reshape({});
    SetAttribute(0, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, normal));
    UploadColors();
    if (posed) UploadSkin();
}

void GpuMesh::Reshape(std::span<const float> blendWeights) {
    static std::vector<ShapeVertex> vertices;
    vertices.clear();
    for (const engine::Vertex& vertex : _mesh.vertices) vertices.push_back({vertex.position, vertex.normal});
    for (size_t shape = 0; shape < blendWeights.size(); ++shape) {
        // Weights are percentages: 50 adds half of each offset. The sum starts from the source
        // vertices, so nothing lingers from an earlier call.
        const float share = blendWeights[shape] / 100;
        const engine::BlendShape& offsets = _mesh.blendShapes[shape];
        for (size_t i = 0; i < offsets.positions.size(); ++i)
            vertices[i].position += offsets.positions[i] * share;
        for (size_t i = 0; i < offsets.normals.size(); ++i) vertices[i].normal += offsets.normals[i] * share;
    }
    Upload(GL_ARRAY_BUFFER, _shape, vertices, blendWeights.empty() ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void GpuMesh::UploadColors() {
    // Light is applied to sRGB values: it keeps shade as saturated as the palette, and costs no conversion.
    std::vector<glm::u8vec4> colors;
    colors.reserve(_mesh.vertices.size());
    for (const engine::Vertex& vertex : _mesh.vertices) {
        const engine::Vec4 color = glm::convertLinearToSRGB(vertex.color);
        // The alpha, which an opaque mesh has no use for, says which dye the vertex takes.
        glm::u8vec4 bytes = ColorBytes({color.r, color.g, color.b});
        bytes.a = vertex.dye;
        colors.push_back(bytes);
    }
    Upload(GL_ARRAY_BUFFER, _colors, colors, GL_STATIC_DRAW);
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(glm::u8vec4), 0);
}

void GpuMesh::UploadSkin() {
    // Finds the last slot that any vertex uses: weights of 0.7, 0.3, 0, 0 give 2. Each search
    // starts at the count so far, which can only grow.
    for (const VertexSkin& skin : _mesh.skin)
        for (int i = _influences; i < 4; ++i)
            if (skin.weights[i] > 0) _influences = i + 1;

    Upload(GL_ARRAY_BUFFER, _skin, _mesh.skin, GL_STATIC_DRAW);
    glEnableVertexAttribArray(3);
    // Joint numbers must arrive as integers; SetAttribute would scale them to 0..1.
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, sizeof(VertexSkin),
                           BufferOffset(offsetof(VertexSkin, joints)));
    SetAttribute(4, 4, GL_FLOAT, sizeof(VertexSkin), offsetof(VertexSkin, weights));
}

}  // namespace desktop
