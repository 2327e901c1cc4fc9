#pragma once

#include <cstdint>
#include <vector>

#include "desktop/gl/gl_object.h"
#include "engine/assets/model_mesh.h"
#include "engine/core/callback.h"

namespace desktop {

/// The triangles that one pass draws of a mesh. Those of a wide mesh, such as the walls of a room, are kept
/// in patches, since most of it is out of view at any time.
class GpuTriangles {
public:
    /// Given a box in the space of the mesh.
    using IsWanted = engine::Callback<bool(const engine::Bounds&)>;

    GpuTriangles(const engine::Mesh& mesh, const std::vector<uint32_t>& indices);

    bool HasPatches() const { return !_patches.empty(); }

    /// Makes them the indices of the bound vertex array, less the patches that are not wanted, and gives the
    /// number of indices.
    int Bind(const IsWanted& isWanted);

private:
    struct Patch {
        engine::Bounds bounds;
        std::vector<uint32_t> indices;
    };

    void SplitIntoPatches(const engine::Mesh& mesh, const std::vector<uint32_t>& indices);

    GlBuffer _buffer;
    bool _isUploaded = false;
    std::vector<Patch> _patches;
    std::vector<uint32_t> _wanted;
};

}  // namespace desktop
