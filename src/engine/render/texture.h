#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

enum class PixelFormat {
    Rgba,   ///< Four bytes: sRGB and straight alpha.
    Alpha,  ///< One byte: the alpha of white.
};

/// A picture of a fixed size in memory, with its rows from the bottom up.
class Texture : public Asset {
public:
    /// "icons/money" is ui/icons/money.png. It is decoded when its pixels are first asked for, so a game that
    /// draws nothing never pays for them.
    static std::shared_ptr<Texture> Load(Assets& assets, std::string_view name);

    /// Without `pixels` the texture is clear.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba, std::vector<uint8_t> pixels = {});
    Texture(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }

    std::span<const uint8_t> Pixels() const;
    /// The pixels for writing. Ask anew for each change: that is what tells a renderer to take them again.
    std::span<uint8_t> EditPixels();

    /// A copy of a block that lies within the texture; `x` and `y` are its bottom left corner.
    std::shared_ptr<Texture> CopyBlock(int x, int y, int width, int height) const;

    /// Throws std::runtime_error when the file cannot be written.
    void WritePng(const std::string& path) const;

    /// Never the same for two textures of one run.
    uint32_t Id() const { return _id; }
    /// Starts at 1 and grows with every edit.
    uint32_t Version() const { return _version; }

private:
    int BytesPerPixel() const { return _format == PixelFormat::Rgba ? 4 : 1; }
    void Decode() const;

    int _width;
    int _height;
    PixelFormat _format;
    uint32_t _id;
    uint32_t _version = 1;
    std::string _file;
    mutable std::string _encoded;
    mutable std::vector<uint8_t> _pixels;
};

}  // namespace engine
