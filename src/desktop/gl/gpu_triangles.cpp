/*
 * Keeps a mesh's indices as one list or, for a wide mesh that holds its shape, in patches on a
 * horizontal grid. Bind fills the index buffer once for a single list, but on each call for
 * patches, with those that the caller wants. The mesh's vertex array must be bound first, since it
 * is what remembers the index buffer.
 */
#include "desktop/gl/gpu_triangles.h"

#include <map>

namespace desktop {
namespace {

using engine::Vec3;

constexpr float kPatchSize = 2;
/// Below this width, one call for all copies of a mesh is worth more than leaving parts of each out.
constexpr float kWide = 7.5f;

}  // namespace

GpuTriangles::GpuTriangles(const engine::Mesh& mesh, const std::vector<uint32_t>& indices) {
    const Vec3 size = mesh.bounds.max - mesh.bounds.min;
    // Patch boxes are worked out once, from the vertices at rest, so a mesh that a skeleton or
    // blend shapes can move stays whole.
    if (std::max(size.x, size.z) > kWide && !mesh.skeleton && mesh.blendShapes.empty())
        SplitIntoPatches(mesh, indices);
    else
        _wanted = indices;
}

int GpuTriangles::Bind(const IsWanted& isWanted) {
    if (HasPatches()) {
        _wanted.clear();
        for (const Patch& patch : _patches)
            if (isWanted(patch.bounds))
                _wanted.insert(_wanted.end(), patch.indices.begin(), patch.indices.end());
    }
    if (HasPatches() || !std::exchange(_isUploaded, true))
        Upload(GL_ELEMENT_ARRAY_BUFFER, _buffer, _wanted, HasPatches() ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    else
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffer);
    return static_cast<int>(_wanted.size());
}

void GpuTriangles::SplitIntoPatches(const engine::Mesh& mesh, const std::vector<uint32_t>& indices) {
    std::map<std::pair<int, int>, Patch> byCell;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](size_t which) { return mesh.vertices[indices[i + which]].position; };
        const Vec3 center = (corner(0) + corner(1) + corner(2)) / 3.f;
        // Rounding down keeps cells equal in size across zero: a centre at x 3.4 and z -0.5 falls
        // into cell x 1, z -1. Height plays no part.
        const glm::ivec3 cell = glm::floor(center / kPatchSize);
        Patch& patch = byCell.try_emplace({cell.z, cell.x}, Patch{{center, center}}).first->second;
        // The box takes in whole triangles, so it may reach past its cell.
        for (size_t which = 0; which < 3; ++which) {
            patch.bounds = {glm::min(patch.bounds.min, corner(which)),
                            glm::max(patch.bounds.max, corner(which))};
            patch.indices.push_back(indices[i + which]);
        }
    }
    for (auto& [cell, patch] : byCell) _patches.push_back(std::move(patch));
    _wanted.reserve(indices.size());
}

}  // namespace desktop
