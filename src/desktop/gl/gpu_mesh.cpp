#include "desktop/gl/gpu_mesh.h"

#include <map>
#include <tuple>
#include <vector>

#include <glm/gtc/color_space.hpp>

#include "desktop/gl/color_bytes.h"
#include "engine/assets/model_mesh.h"

namespace desktop {
namespace {

using engine::VertexSkin;

struct ShapeVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
};

/// Detail finer than this is left out of a mesh's shadow. It is about how far above a surface its shadow is
/// looked up.
constexpr float kShadowDetail = 0.04f;

/// The mesh's triangles once vertices that stay close together have become one.
std::vector<uint32_t> ShadowIndices(const engine::Mesh& mesh) {
    if (!mesh.blendShapes.empty()) return mesh.indices;

    std::map<std::tuple<int, int, int, uint8_t>, uint32_t> firstInCell;
    const auto merged = [&](uint32_t index) {
        const glm::ivec3 cell = glm::round(mesh.vertices[index].position / kShadowDetail);
        const uint8_t joint = mesh.skin.empty() ? 0 : mesh.skin[index].joints[0];
        return firstInCell.try_emplace({cell.x, cell.y, cell.z, joint}, index).first->second;
    };
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const uint32_t a = merged(mesh.indices[i]);
        const uint32_t b = merged(mesh.indices[i + 1]);
        const uint32_t c = merged(mesh.indices[i + 2]);
        if (a != b && b != c && c != a) indices.insert(indices.end(), {a, b, c});
    }
    return indices;
}

}  // namespace

GpuMesh::GpuMesh(const engine::Mesh& mesh, bool posed) : _mesh(mesh) {
    glBindVertexArray(_layout);
    const std::vector<uint32_t> shadowIndices = ShadowIndices(mesh);
    _shadowIndexCount = shadowIndices.size();
    Upload(GL_ELEMENT_ARRAY_BUFFER, _shadowIndices, shadowIndices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.indices, GL_STATIC_DRAW);
    Reshape({});
    SetAttribute(0, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(ShapeVertex), offsetof(ShapeVertex, normal));
    UploadColors();
    if (posed) UploadSkin();
}

int GpuMesh::Bind(bool asShadow) const {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, asShadow ? _shadowIndices : _indices);
    return static_cast<int>(asShadow ? _shadowIndexCount : _mesh.indices.size());
}

void GpuMesh::Reshape(std::span<const float> blendWeights) {
    static std::vector<ShapeVertex> vertices;
    vertices.clear();
    for (const engine::Vertex& vertex : _mesh.vertices) vertices.push_back({vertex.position, vertex.normal});
    for (size_t shape = 0; shape < blendWeights.size(); ++shape) {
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
        colors.push_back(ColorBytes({color.r, color.g, color.b}));
    }
    Upload(GL_ARRAY_BUFFER, _colors, colors, GL_STATIC_DRAW);
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(glm::u8vec4), 0);
}

void GpuMesh::UploadSkin() {
    for (const VertexSkin& skin : _mesh.skin)
        for (int i = _influences; i < 4; ++i)
            if (skin.weights[i] > 0) _influences = i + 1;

    Upload(GL_ARRAY_BUFFER, _skin, _mesh.skin, GL_STATIC_DRAW);
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, sizeof(VertexSkin),
                           BufferOffset(offsetof(VertexSkin, joints)));
    SetAttribute(4, 4, GL_FLOAT, sizeof(VertexSkin), offsetof(VertexSkin, weights));
}

}  // namespace desktop
