/*
 * Chooses how a mesh looks up shadows, and thins out the triangles that cast its own. The choice
 * also sets how far the caster may stray from the mesh. For look-ups per vertex, ShadowOffset adds
 * that same distance, so the two stay in step through ToleranceOf.
 */
#include "desktop/gl/mesh_shadows.h"

#include <map>
#include <tuple>

#include <meshoptimizer.h>

#include "engine/assets/model_mesh.h"

namespace desktop {
namespace {

using engine::Vec3;

constexpr float kSmallDiagonal = 3.2f;
constexpr float kFlatHeight = 0.4f;
constexpr float kOffsetInTexels = 1.5f;

/// How far the caster may stray from the mesh.
float ToleranceOf(ShadowLookUp lookUp) {
    return lookUp == ShadowLookUp::PerVertex ? 0.05f : 0.015f;
}

}  // namespace

ShadowLookUp ShadowLookUpFor(const engine::Mesh& mesh) {
    const Vec3 size = mesh.bounds.max - mesh.bounds.min;
    // Size is judged before height: a plate of 1 by 0.1 by 1 is PerVertex, while one of 4 by 0.1
    // by 4 has a diagonal of about 5.7 and is Soft.
    if (mesh.skeleton || glm::length(size) < kSmallDiagonal) return ShadowLookUp::PerVertex;
    return size.y < kFlatHeight ? ShadowLookUp::Soft : ShadowLookUp::Crisp;
}

float ShadowOffset(ShadowLookUp lookUp, float shadowTexel) {
    return shadowTexel * kOffsetInTexels + (lookUp == ShadowLookUp::PerVertex ? ToleranceOf(lookUp) : 0);
}

std::vector<uint32_t> ShadowIndices(const engine::Mesh& mesh) {
    // Blend shapes move vertices later, which a simplification of the resting shape would not
    // allow for. The steps below need at least one point.
    if (!mesh.blendShapes.empty() || mesh.indices.empty()) return mesh.indices;

    // Vertices that differ only in colour or normal become one, or the simplifier would keep their seams.
    std::vector<Vec3> points;
    std::vector<uint32_t> vertexOfPoint;
    std::vector<uint32_t> indices;
    std::map<std::tuple<float, float, float>, uint32_t> pointAt;
    for (const uint32_t vertex : mesh.indices) {
        const Vec3 position = mesh.vertices[vertex].position;
        const auto [entry, isNew] = pointAt.try_emplace({position.x, position.y, position.z}, points.size());
        if (isNew) {
            points.push_back(position);
            vertexOfPoint.push_back(vertex);
        }
        indices.push_back(entry->second);
    }

    const float* coordinates = &points.front().x;
    // The simplifier takes its error relative to the size of the mesh: 0.015 at a scale of 6
    // becomes 0.0025. With a target of 0 indices, it goes on as far as this error lets it.
    const float error =
        ToleranceOf(ShadowLookUpFor(mesh)) / meshopt_simplifyScale(coordinates, points.size(), sizeof(Vec3));
    indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), coordinates,
                                    points.size(), sizeof(Vec3), 0, error, 0, nullptr));
    // Turns points back into vertex numbers, so the shadow can share the vertex buffers of the
    // mesh.
    for (uint32_t& index : indices) index = vertexOfPoint[index];
    return indices;
}

}  // namespace desktop
