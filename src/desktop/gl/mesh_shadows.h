#pragma once

#include <cstdint>
#include <vector>

namespace engine {
struct Mesh;
}

// How a mesh takes and casts shadows. Each kind of mesh gets the cheapest way in which it still looks right.
namespace desktop {

/// The values are those of SHADOW_LOOKS in the mesh shader.
enum class ShadowLookUp {
    PerVertex = 0,  ///< Figures and small things, whose triangles span a few pixels.
    Crisp = 1,      ///< Furniture and walls.
    Soft = 2,       ///< Floors, on which the edges of shadows lie in plain sight.
};

ShadowLookUp ShadowLookUpFor(const engine::Mesh& mesh);

/// How far above a surface its shadow is looked up, so that it does not shade itself.
float ShadowOffset(ShadowLookUp lookUp, float shadowTexel);

/// Fewer triangles over the mesh's own vertices, which cast much the same shadow.
std::vector<uint32_t> ShadowIndices(const engine::Mesh& mesh);

}  // namespace desktop
