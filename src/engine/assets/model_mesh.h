#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/math.h"

namespace engine {

struct Skeleton;

struct Bounds {
    Vec3 min = kZero;
    Vec3 max = kZero;
};

/// How many dyes a mesh may take: parts such as skin, hair and clothes that each person recolours.
inline constexpr int kDyeCount = 4;

struct Vertex {
    Vec3 position{0.f};
    Vec3 normal{0.f};
    Vec4 color{1.f};  ///< Linear: the vertex colour times the material's base colour.
    /// 1 to `kDyeCount` for a vertex that takes that dye, 0 for one that keeps its colour. A model gives it
    /// as the alpha of its vertex colour: 1 - dye / 8.
    uint8_t dye = 0;
};

/// The joints that move a vertex, as indices into the mesh's skeleton. The weights add up to 1.
struct VertexSkin {
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1.f, 0.f, 0.f, 0.f};
};

/// What a shape adds to each vertex at its full weight.
struct BlendShape {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
};

struct Material {
    std::string name;
    Vec4 baseColor{1.f};  ///< Linear, and already part of the vertex colours.
};

/// Triangles that are drawn in one call. Front faces run counter-clockwise on the screen.
struct Mesh : Asset {
    /// "fixtures/trash_bin#lid" is the mesh "lid" of models/fixtures/trash_bin.glb. A file with a single mesh
    /// needs no "#".
    static std::shared_ptr<Mesh> Load(Assets& assets, std::string_view name);

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<VertexSkin> skin;  ///< One for each vertex when there is a skeleton, otherwise empty.
    const Skeleton* skeleton = nullptr;
    std::vector<BlendShape> blendShapes;
    std::vector<Material> materials;
    Bounds bounds;  ///< Holds the mesh at rest and with each blend shape at its full weight.
    /// The sRGB colour that each dye has in the model, which a dyed instance turns into its own; none for a
    /// dye that the mesh does not use.
    std::array<std::optional<Vec3>, kDyeCount> dyeColors;
};

}  // namespace engine
