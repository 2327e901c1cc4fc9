/*
 * Holds a picture that is decoded only when its pixels are first asked for. Load reads just the
 * size from the header and keeps the encoded bytes; Pixels calls Decode once and the bytes are
 * then dropped. EditPixels, CopyBlock and WritePng all go through Pixels, so they work on a
 * picture in either state. Rows lie in memory from the bottom up.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cassert>
#include <fstream>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {
namespace {

uint32_t nextId = 1;

const stbi_uc* BytesOf(const std::string& text) {
    return reinterpret_cast<const stbi_uc*>(text.data());
}

ContentError BrokenPicture(const std::string& file) {
    return ContentError(fmt::format("{} is not a readable picture", file));
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(Assets& assets, std::string_view name) {
    std::string file = fmt::format("ui/{}.png", name);
    std::string encoded = assets.ReadFile(file);
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(BytesOf(encoded), static_cast<int>(encoded.size()), &width, &height, nullptr))
        throw BrokenPicture(file);

    auto texture = std::make_shared<Texture>(width, height);
    texture->_file = std::move(file);
    texture->_encoded = std::move(encoded);
    return texture;
}

Texture::Texture(int width, int height, PixelFormat format, std::vector<uint8_t> pixels)
    : _width(width), _height(height), _format(format), _id(nextId++), _pixels(std::move(pixels)) {}

std::span<const uint8_t> Texture::Pixels() const {
    // Decode copies into this buffer, so it must have its full size first. A texture made without
    // pixels starts out as zeros.
    _pixels.resize(static_cast<size_t>(_width) * _height * BytesPerPixel());
    if (!_encoded.empty()) Decode();
    return _pixels;
}

std::span<uint8_t> Texture::EditPixels() {
    Pixels();
    // The version rises with each call, not with each write, so ask for the span anew for every
    // round of changes.
    ++_version;
    return _pixels;
}

std::shared_ptr<Texture> Texture::CopyBlock(int x, int y, int width, int height) const {
    assert(x >= 0 && y >= 0 && x + width <= _width && y + height <= _height);
    const size_t pixelSize = BytesPerPixel();
    std::vector<uint8_t> block;
    block.reserve(pixelSize * width * height);
    for (int row = y; row < y + height; ++row) {
        // In a texture 8 wide with 4 bytes to a pixel, x 3 in row 2 starts at byte (2 * 8 + 3) * 4
        // = 76.
        const auto part = Pixels().subspan(pixelSize * (row * _width + x), pixelSize * width);
        block.insert(block.end(), part.begin(), part.end());
    }
    return std::make_shared<Texture>(width, height, _format, std::move(block));
}

void Texture::WritePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    const int rowSize = _width * BytesPerPixel();
    // PNG rows run from the top down. Starting at the last row in memory with a negative stride
    // writes them that way without a flipped copy.
    const uint8_t* topRow = Pixels().last(rowSize).data();
    if (!stbi_write_png_to_func(append, &file, _width, _height, BytesPerPixel(), topRow, -rowSize) ||
        !file.flush())
        throw std::runtime_error(fmt::format("{} cannot be written", path));
}

void Texture::Decode() const {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> topDown(
        stbi_load_from_memory(BytesOf(_encoded), static_cast<int>(_encoded.size()), &width, &height, nullptr,
                              4),
        stbi_image_free);
    // The buffer was sized from the header, so a picture of another size must not be copied into
    // it. The encoded bytes stay on failure, and the next call tries again.
    if (!topDown || width != _width || height != _height) throw BrokenPicture(_file);

    const size_t rowSize = static_cast<size_t>(width) * 4;
    // With a height of 4, row 0 takes the decoder's row 3, which is the bottom one.
    for (int row = 0; row < height; ++row)
        std::copy_n(topDown.get() + rowSize * (height - 1 - row), rowSize, &_pixels[rowSize * row]);
    // Swapping with an empty string frees the memory, and the emptiness tells Pixels that decoding
    // is done.
    std::string().swap(_encoded);
}

}  // namespace engine
