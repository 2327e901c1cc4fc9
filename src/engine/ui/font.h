#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/math.h"

struct stbtt_fontinfo;

namespace engine {

class Texture;

/// A letter as a distance field, which stays sharp at every size.
struct GlyphPicture {
    std::unique_ptr<Texture> texture;  ///< None for a blank.
    Rect area;                         ///< From the pen's place on the baseline.
};

/// A TrueType font. All measures are in ems: multiply them by the font size.
class Font {
public:
    /// The widest outline that the distance fields hold.
    static constexpr float kMaxOutline = 0.16f;

    /// The font of the whole interface.
    static Font& Default();

    /// Throws `ContentError` when the file is missing or no font.
    explicit Font(const std::string& path);
    ~Font();

    float Advance(char32_t letter) const;
    float Kerning(char32_t left, char32_t right) const;
    float CapHeight() const { return _capHeight; }

    /// Made when first asked for.
    const GlyphPicture& Picture(char32_t letter);
    /// Where to cut a picture's distance field to get the letter grown by `outline`.
    static float Edge(float outline);

private:
    GlyphPicture MakePicture(char32_t letter) const;

    std::string _file;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _emsPerUnit = 0;
    float _capHeight = 0;
    std::unordered_map<char32_t, GlyphPicture> _pictures;
};

}  // namespace engine
