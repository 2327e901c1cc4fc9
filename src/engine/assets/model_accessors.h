#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <tiny_gltf.h>

#include "engine/math/math.h"

/// Checked reading of a parsed glTF file, for the model loader alone. Every index and byte range in the file
/// is distrusted, and whatever is wrong is thrown as a ContentError.
namespace engine::gltf {

[[noreturn]] void ThrowMissing(std::string_view what, int index);

template <class T>
const T& At(const std::vector<T>& items, int index, std::string_view what) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) ThrowMissing(what, index);
    return items[index];
}

/// The accessor's elements, each `width` numbers wide, one after another.
std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessor, int width);

/// Colours of three or four channels.
std::vector<Vec4> ReadColors(const tinygltf::Model& file, int accessor);

std::vector<Vec3> ReadVec3s(const tinygltf::Model& file, int accessor);
std::vector<Vec4> ReadVec4s(const tinygltf::Model& file, int accessor);

// glTF is right-handed; negating X takes it into our space.
inline Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

inline Quat Mirrored(Quat q) {
    return {q.w, q.x, -q.y, -q.z};
}

inline Mat4 Mirrored(const Mat4& m) {
    Mat4 mirror(1.f);
    mirror[0][0] = -1.f;
    return mirror * m * mirror;
}

}  // namespace engine::gltf
