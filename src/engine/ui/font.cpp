/*
 * Reads a TrueType file through stb_truetype and gives its measures in ems. Pictures of letters
 * are made on demand as distance fields and kept by letter. The constants below tie the field's
 * making to `Edge`, which finds the value to cut it at, so they must change together.
 */
#include "engine/ui/font.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <stb_truetype.h>

#include "engine/assets/asset.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kPixelsPerEm = 48;
/// The distance field reaches this many pixels beyond the letter.
constexpr int kReach = 9;
constexpr unsigned char kOnEdge = 160;
// About 17.8 a pixel, so the field falls from 160 at the letter's edge to 0 just `kReach` pixels
// outside.
constexpr float kValuesPerPixel = float{kOnEdge} / kReach;

// The widest outline takes 0.16 * 48 = 7.68 pixels, which leaves over a pixel of field beyond it.
static_assert(Font::kMaxOutline * kPixelsPerEm < kReach - 1);

}  // namespace

Font& Font::Default() {
    static Font font(FONT_FILE);
    return font;
}

Font::Font(const std::string& path) : _info(std::make_unique<stbtt_fontinfo>()) {
    std::ifstream stream(path, std::ios::binary);
    _file.assign(std::istreambuf_iterator<char>(stream), {});
    // stb_truetype keeps this pointer and copies nothing, so `_file` must stay unchanged as long
    // as `_info` is used.
    const auto* bytes = reinterpret_cast<const unsigned char*>(_file.c_str());
    if (_file.empty() || stbtt_GetFontOffsetForIndex(bytes, 0) != 0 || !stbtt_InitFont(_info.get(), bytes, 0))
        throw ContentError("cannot read the font " + path + "; run ./run.sh to install it");

    _emsPerUnit = stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    int top = 0;
    // The top of a flat letter, measured from the baseline, serves as the height of capitals.
    stbtt_GetCodepointBox(_info.get(), 'H', nullptr, nullptr, nullptr, &top);
    _capHeight = top * _emsPerUnit;
}

// Defined here, where the types held by `unique_ptr` are complete.
Font::~Font() = default;

float Font::Advance(char32_t letter) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(_info.get(), letter, &advance, nullptr);
    return advance * _emsPerUnit;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return stbtt_GetCodepointKernAdvance(_info.get(), left, right) * _emsPerUnit;
}

const GlyphPicture& Font::Picture(char32_t letter) {
    // Blanks are kept too, so they are not tried again. References into an `unordered_map` survive
    // its growth, so a returned picture stays valid as long as the font.
    const auto [entry, isNew] = _pictures.try_emplace(letter);
    if (isNew) entry->second = MakePicture(letter);
    return entry->second;
}

float Font::Edge(float outline) {
    // No outline cuts at 160 / 255, about 0.63; one of 0.1 em lies 4.8 pixels further out and cuts
    // at about 0.29.
    return (kOnEdge - std::min(outline, kMaxOutline) * kPixelsPerEm * kValuesPerPixel) / 255;
}

GlyphPicture Font::MakePicture(char32_t letter) const {
    int width = 0, height = 0, left = 0, top = 0;
    unsigned char* field = stbtt_GetCodepointSDF(_info.get(), kPixelsPerEm * _emsPerUnit, letter, kReach,
                                                 kOnEdge, kValuesPerPixel, &width, &height, &left, &top);
    if (!field) return {};

    // The field's rows run down from the top, a texture's up from the bottom.
    std::vector<uint8_t> pixels;
    for (int row = height - 1; row >= 0; --row)
        pixels.insert(pixels.end(), field + row * width, field + (row + 1) * width);
    stbtt_FreeSDF(field, nullptr);

    // stb_truetype counts `top` downwards from the baseline, so the lower edge is `-(top +
    // height)`: a top of -40 and a height of 50 put it 10 pixels below the line.
    return {
        std::make_unique<Texture>(width, height, PixelFormat::Alpha, std::move(pixels)),
        {left / kPixelsPerEm, -(top + height) / kPixelsPerEm, width / kPixelsPerEm, height / kPixelsPerEm}};
}

}  // namespace engine
