/*
 * Builds one engine Mesh out of all primitives of a glTF mesh. AppendPrimitive takes the vertex
 * count from the positions, holds the other attributes to it through VertexReader, and appends
 * indices, vertices, skin and blend shapes. Those per-vertex lists stay parallel, which the bounds
 * and later users of the mesh index by. Bounds and dye colours are worked out at the end, over the
 * joined vertices. Errors leave with the name of the mesh in front.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/asset.h"
#include "engine/assets/model_accessors.h"
#include "engine/assets/model_import.h"

namespace engine::gltf {
namespace {

using Attributes = std::map<std::string, int>;

int Require(const Attributes& attributes, const std::string& name) {
    const auto found = attributes.find(name);
    if (found == attributes.end()) throw ContentError(fmt::format("{} is missing", name));
    return found->second;
}

/// Reads one value for each vertex of a primitive.
struct VertexReader {
    const tinygltf::Model& file;
    // The number of positions in the primitive. Other attributes must have just as many values, or
    // the vertex loops would read past their end.
    size_t count;

    template <class T>
    std::vector<T> Read(const Attributes& attributes, const std::string& name,
                        std::vector<T> (*read)(const tinygltf::Model&, int)) const {
        auto values = read(file, Require(attributes, name));
        if (values.size() != count)
            throw ContentError(fmt::format("{} has not one value for each vertex", name));
        return values;
    }

    template <class T>
    std::vector<T> ReadOr(const Attributes& attributes, const std::string& name,
                          std::vector<T> (*read)(const tinygltf::Model&, int), T fallback) const {
        // The fallback stands in only for an attribute that is absent. One that is present with
        // the wrong length still throws.
        return attributes.contains(name) ? Read(attributes, name, read) : std::vector<T>(count, fallback);
    }
};

Material MaterialOf(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    if (primitive.material < 0) return {};
    const auto& source = At(file.materials, primitive.material, "material");
    const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
    // A colour factor without exactly four numbers counts as white, which leaves the vertex
    // colours as they are.
    return {source.name, factor.size() == 4 ? Vec4(glm::make_vec4(factor.data())) : Vec4(1.f)};
}

uint8_t DyeOf(float alpha) {
    // The alpha of a vertex colour holds the dye in steps of an eighth: 1 is no dye, 0.875 is dye
    // 1, 0.75 is dye 2. Rounding absorbs the loss of 8-bit storage: 223 / 255 gives 1.004, and so
    // dye 1.
    const long dye = std::lround((1.f - alpha) * 8.f);
    if (dye < 0 || dye > kDyeCount)
        throw ContentError(fmt::format("a vertex colour has the alpha {}", alpha));
    return static_cast<uint8_t>(dye);
}

void AppendIndices(Mesh& mesh, const VertexReader& reader, const tinygltf::Primitive& primitive) {
    std::vector<float> indices(reader.count);
    if (primitive.indices < 0)
        std::iota(indices.begin(), indices.end(), 0.f);
    else
        indices = ReadNumbers(reader.file, primitive.indices, 1);

    // Strips, fans, lines and points are refused, since the joined mesh has one plain list of
    // triangles, three indices each.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0)
        throw ContentError("it is not made of triangles");
    for (float index : indices) {
        if (index < 0.f || index >= static_cast<float>(reader.count))
            throw ContentError("an index is out of range");
        // The file counts from the start of the primitive, the mesh from its first vertex. If 24
        // vertices are there already, index 5 becomes 29.
        mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()) + static_cast<uint32_t>(index));
    }
}

void AppendSkin(Mesh& mesh, const VertexReader& reader, const Attributes& attributes,
                std::span<const uint8_t> jointOfSlot) {
    const auto slots = reader.Read(attributes, "JOINTS_0", ReadVec4s);
    const auto weights = reader.Read(attributes, "WEIGHTS_0", ReadVec4s);
    for (size_t v = 0; v < reader.count; ++v) {
        VertexSkin& skin = mesh.skin.emplace_back();
        for (int i = 0; i < 4; ++i) {
            // Checked for all four slots, even those with a weight of zero, because each is looked
            // up.
            if (slots[v][i] < 0.f || slots[v][i] >= static_cast<float>(jointOfSlot.size()))
                throw ContentError("a vertex names a joint that its skin does not have");
            // Translates from the skin's numbering to the skeleton's: with a `jointOfSlot` of {4,
            // 5, 7}, slot 2 becomes joint 7.
            skin.joints[i] = jointOfSlot[static_cast<size_t>(slots[v][i])];
        }
        // Scales the weights to a sum of 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If they sum
        // to zero, dividing would give NaN, so the vertex keeps the default weights of VertexSkin.
        if (const float total = glm::dot(weights[v], Vec4(1.f)); total > 0.f)
            skin.weights = weights[v] / total;
    }
}

void AppendShapes(Mesh& mesh, const VertexReader& reader, const std::vector<Attributes>& targets) {
    // The shapes were set up from the first primitive. One with fewer targets would leave gaps in
    // the lists, and one with more would index past the end.
    if (targets.size() != mesh.blendShapes.size())
        throw ContentError("its parts differ in their blend shapes");
    for (size_t i = 0; i < targets.size(); ++i) {
        // A target without positions or normals adds zeros, so that the lists keep one entry for
        // each vertex. Offsets are mirrored like the positions they are added to.
        for (Vec3 offset : reader.ReadOr(targets[i], "POSITION", ReadVec3s, Vec3(0.f)))
            mesh.blendShapes[i].positions.push_back(Mirrored(offset));
        for (Vec3 offset : reader.ReadOr(targets[i], "NORMAL", ReadVec3s, Vec3(0.f)))
            mesh.blendShapes[i].normals.push_back(Mirrored(offset));
    }
}

void AppendPrimitive(Mesh& mesh, const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                     std::span<const uint8_t> jointOfSlot) {
    const auto positions = ReadVec3s(file, Require(primitive.attributes, "POSITION"));
    const VertexReader reader{file, positions.size()};
    const auto normals = reader.Read(primitive.attributes, "NORMAL", ReadVec3s);
    const auto colors = reader.ReadOr(primitive.attributes, "COLOR_0", ReadColors, Vec4(1.f));
    // The tint is multiplied into the vertex colours below. One material is added for each
    // primitive, even if two primitives share it in the file.
    const Vec4 tint = mesh.materials.emplace_back(MaterialOf(file, primitive)).baseColor;

    // Indices go first: they count from the vertices that the mesh has so far.
    AppendIndices(mesh, reader, primitive);
    for (size_t v = 0; v < reader.count; ++v)
        mesh.vertices.push_back(
            {Mirrored(positions[v]), Mirrored(normals[v]), colors[v] * tint, DyeOf(colors[v].a)});
    if (!jointOfSlot.empty()) AppendSkin(mesh, reader, primitive.attributes, jointOfSlot);
    AppendShapes(mesh, reader, primitive.targets);
}

std::vector<BlendShape> NamedShapes(const tinygltf::Mesh& source) {
    // Needs at least one primitive, which ImportMesh makes sure of.
    std::vector<BlendShape> shapes(source.primitives.front().targets.size());
    if (!source.extras.Has("targetNames")) return shapes;
    const tinygltf::Value& names = source.extras.Get("targetNames");
    // Stops at the shorter of the two lists: shapes beyond the last name stay unnamed, and names
    // beyond the last shape are ignored.
    for (size_t i = 0; i < std::min(shapes.size(), names.ArrayLen()); ++i)
        shapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
    return shapes;
}

Bounds BoundsOf(const Mesh& mesh) {
    // There is always a first vertex: a primitive without positions has thrown by now.
    Vec3 low = mesh.vertices.front().position;
    Vec3 high = low;
    const auto include = [&](Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    };
    for (size_t v = 0; v < mesh.vertices.size(); ++v) {
        include(mesh.vertices[v].position);
        // Takes in every vertex as moved by each shape alone at full strength, so that the box
        // still holds the mesh when one shape is fully applied.
        for (const BlendShape& shape : mesh.blendShapes)
            include(mesh.vertices[v].position + shape.positions[v]);
    }
    return {low, high};
}

/// The extra "dyes" of a mesh holds the red, green and blue of each dye as modelled, or -1 for a dye that it
/// does not use.
std::array<std::optional<Vec3>, kDyeCount> DyeColorsOf(const Mesh& mesh, const tinygltf::Value& extras) {
    std::array<std::optional<Vec3>, kDyeCount> colors;
    if (extras.Has("dyes")) {
        const tinygltf::Value& numbers = extras.Get("dyes");
        if (!numbers.IsArray() || numbers.ArrayLen() != 3 * kDyeCount)
            throw ContentError(fmt::format("its dyes are not {} numbers", 3 * kDyeCount));
        for (int dye = 0; dye < kDyeCount; ++dye) {
            Vec3 color;
            for (int channel = 0; channel < 3; ++channel) {
                const tinygltf::Value& number = numbers.Get(dye * 3 + channel);
                if (!number.IsNumber()) throw ContentError("its dyes are not numbers");
                color[channel] = static_cast<float>(number.GetNumberAsDouble());
            }
            // A negative red marks the dye as unused, whatever its green and blue are. Other
            // colours are clamped to 0 to 1.
            if (color.r >= 0) colors[dye] = glm::clamp(color, 0.f, 1.f);
        }
    }
    // Dyes on vertices count from 1, the colours from 0: dye 3 uses colors[2], which came from
    // numbers 6, 7 and 8. Extras without "dyes" pass as long as no vertex is dyed.
    for (const Vertex& vertex : mesh.vertices)
        if (vertex.dye > 0 && !colors[vertex.dye - 1])
            throw ContentError(fmt::format("dye {} has no colour", vertex.dye));
    return colors;
}

}  // namespace

Mesh ImportMesh(const tinygltf::Model& file, const tinygltf::Mesh& source,
                const std::vector<uint8_t>& jointOfSlot) {
    try {
        if (source.primitives.empty()) throw ContentError("it is empty");
        Mesh mesh;
        mesh.name = source.name;
        // Has to come before the primitives, because AppendShapes compares their targets with this
        // list and fills its entries.
        mesh.blendShapes = NamedShapes(source);
        for (const auto& primitive : source.primitives) AppendPrimitive(mesh, file, primitive, jointOfSlot);
        mesh.bounds = BoundsOf(mesh);
        mesh.dyeColors = DyeColorsOf(mesh, source.extras);
        return mesh;
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("mesh \"{}\": {}", source.name, error.what()));
    }
}

}  // namespace engine::gltf
