/*
 * Reads the accessors of a parsed glTF file as plain floats, whatever number type they are stored
 * in. ReadNumbers checks the shape and the element count, ReadRun checks the byte range and
 * decodes it, and ApplySparse then overwrites single elements. ReadVectors groups the floats into
 * vectors for the public readers. The checks build on each other: ReadRun relies on its callers
 * for a count that is neither zero nor huge.
 */
#include "engine/assets/model_accessors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "engine/assets/asset.h"

namespace engine::gltf {
namespace {

/// Far above any model of ours, and low enough that a float holds every index exactly.
constexpr size_t kMaxElements = 1 << 22;

template <class T>
float Decode(const unsigned char* bytes, bool normalized) {
    T stored;
    // Copied and not cast, because the bytes need not be aligned for T.
    std::memcpy(&stored, bytes, sizeof stored);
    const auto value = static_cast<float>(stored);
    // Normalized integers map to 0 to 1, or -1 to 1 if signed. An int8_t of -128 gives -128 / 127,
    // just below -1, and so is raised to -1.
    return normalized ? std::max(value / static_cast<float>(std::numeric_limits<T>::max()), -1.f) : value;
}

struct NumberFormat {
    // Has to equal the size of the type that `decode` reads, since the range check counts with
    // this number.
    size_t size;
    float (*decode)(const unsigned char*, bool);
};

NumberFormat FormatOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return {1, Decode<int8_t>};
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return {1, Decode<uint8_t>};
        case TINYGLTF_COMPONENT_TYPE_SHORT: return {2, Decode<int16_t>};
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return {2, Decode<uint16_t>};
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return {4, Decode<uint32_t>};
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return {4, Decode<float>};
        default: throw ContentError(fmt::format("unknown component type {}", componentType));
    }
}

/// A run of elements in a buffer view.
struct Run {
    int view;
    size_t offset;
    // At least 1 and at most kMaxElements. Zero would wrap in the `count - 1` of ReadRun, and the
    // upper limit keeps the product there small.
    size_t count;
    size_t width;
    int componentType;
    bool normalized;
};

std::vector<float> ReadRun(const tinygltf::Model& file, const Run& run) {
    const auto& view = At(file.bufferViews, run.view, "buffer view");
    const auto& buffer = At(file.buffers, view.buffer, "buffer").data;
    const NumberFormat format = FormatOf(run.componentType);
    const size_t size = format.size * run.width;
    // A stride of zero means that the elements are packed without gaps.
    const size_t stride = view.byteStride != 0 ? view.byteStride : size;
    // The order matters, as all numbers are unsigned: each subtraction comes after the test that
    // keeps it from wrapping. The last element needs no padding behind it: three elements of 12
    // bytes with a stride of 16 need 2 * 16 + 12 = 44 bytes, not 48.
    const bool fits = view.byteOffset <= buffer.size() &&
                      view.byteLength <= buffer.size() - view.byteOffset && run.offset <= view.byteLength &&
                      stride <= view.byteLength &&
                      (run.count - 1) * stride + size <= view.byteLength - run.offset;
    if (!fits) throw ContentError(fmt::format("data runs past the end of buffer view {}", run.view));

    const unsigned char* first = buffer.data() + view.byteOffset + run.offset;
    std::vector<float> numbers(run.count * run.width);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The element picks the stride and the remainder picks the number within it. With three
        // floats to an element and a stride of 16, number 5 is the last of element 1, at 1 * 16 +
        // 2 * 4 = 24 bytes.
        numbers[i] =
            format.decode(first + i / run.width * stride + i % run.width * format.size, run.normalized);
        // Later range checks depend on this: a NaN is neither below zero nor above a limit, and
        // would pass them.
        if (!std::isfinite(numbers[i]))
            throw ContentError(fmt::format("buffer view {} holds a number that is not finite", run.view));
    }
    return numbers;
}

void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, size_t width,
                 std::span<float> numbers) {
    const auto& [count, isSparse, indices, values] = accessor.sparse;
    const auto changed = static_cast<size_t>(count);
    // A negative count turns huge in the cast above and is refused here as well.
    if (changed == 0 || changed > accessor.count) throw ContentError("a sparse accessor has a wrong count");
    const auto places = ReadRun(file, {indices.bufferView, static_cast<size_t>(indices.byteOffset), changed,
                                       1, indices.componentType, false});
    const auto replacements = ReadRun(file, {values.bufferView, static_cast<size_t>(values.byteOffset),
                                             changed, width, accessor.componentType, accessor.normalized});
    for (size_t i = 0; i < changed; ++i) {
        // The places were read as floats. kMaxElements keeps valid ones exact, so the cast back to
        // an index loses nothing.
        if (places[i] < 0.f || places[i] >= static_cast<float>(accessor.count))
            throw ContentError("a sparse accessor has an index out of range");
        std::copy_n(&replacements[i * width], width, &numbers[static_cast<size_t>(places[i]) * width]);
    }
}

template <class V>
std::vector<V> ReadVectors(const tinygltf::Model& file, int accessor, int width) {
    const auto numbers = ReadNumbers(file, accessor, width);
    // Starting from ones gives a colour of three channels an alpha of 1, because the loop writes
    // only the first `width` channels.
    std::vector<V> vectors(numbers.size() / width, V(1.f));
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][static_cast<int>(i % width)] = numbers[i];
    return vectors;
}

}  // namespace

void ThrowMissing(std::string_view what, int index) {
    throw ContentError(fmt::format("{} {} does not exist", what, index));
}

std::vector<float> ReadNumbers(const tinygltf::Model& file, int index, int width) {
    const auto& accessor = At(file.accessors, index, "accessor");
    // Callers index the result by `width` without further checks, so a file that stores another
    // shape has to stop here.
    if (tinygltf::GetNumComponentsInType(accessor.type) != width)
        throw ContentError(fmt::format("accessor {} should have {} numbers to an element", index, width));
    // Since zero elements are refused, callers may use front() and back() on what they get.
    if (accessor.count == 0 || accessor.count > kMaxElements)
        throw ContentError(fmt::format("accessor {} has {} elements", index, accessor.count));

    // An accessor without a view is all zeros, which is how sparse blend shapes start.
    auto numbers =
        accessor.bufferView < 0
            ? std::vector<float>(accessor.count * width)
            : ReadRun(file, {accessor.bufferView, accessor.byteOffset, accessor.count,
                             static_cast<size_t>(width), accessor.componentType, accessor.normalized});
    // Comes last, because the sparse values replace elements of the base data, be it read from a
    // view or all zeros.
    if (accessor.sparse.isSparse) ApplySparse(file, accessor, width, numbers);
    return numbers;
}

std::vector<Vec4> ReadColors(const tinygltf::Model& file, int accessor) {
    // Any type other than VEC3 is read as four wide, and ReadNumbers throws if it is not.
    const bool opaque = At(file.accessors, accessor, "accessor").type == TINYGLTF_TYPE_VEC3;
    return ReadVectors<Vec4>(file, accessor, opaque ? 3 : 4);
}

std::vector<Vec3> ReadVec3s(const tinygltf::Model& file, int accessor) {
    return ReadVectors<Vec3>(file, accessor, 3);
}

std::vector<Vec4> ReadVec4s(const tinygltf::Model& file, int accessor) {
    return ReadVectors<Vec4>(file, accessor, 4);
}

}  // namespace engine::gltf
