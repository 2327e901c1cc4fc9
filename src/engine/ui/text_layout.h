#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Font;

struct TextFormat {
    float fontSize = 48;
    Vec2 alignment{0.5f};  ///< (0, 0) is the bottom left of the box, (1, 1) its top right.
    bool wrap = false;
    bool autoSize = false;  ///< Shrinks the font until the text fits the box.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedLetter {
    char32_t letter;
    Vec2 pen;  ///< On the baseline, from the bottom left of the box.
};

/// Sets UTF-8 text in a box. It keeps its memory from one arrangement to the next.
class TextLayout {
public:
    void Arrange(const Font& font, std::string_view text, const TextFormat& format, Vec2 box);

    /// One for each character of the text, blanks and line breaks included.
    std::span<const PlacedLetter> Letters() const { return _letters; }
    float FontSize() const { return _fontSize; }

private:
    struct Measure {
        float advance;
        float kerning;  ///< Towards the letter before.
    };
    struct Line {
        std::size_t begin, end;
        float width;
    };

    void BreakLines(float maxWidth);
    bool Fits(Vec2 box) const;
    void Place(const Font& font, Vec2 alignment, Vec2 box);

    std::vector<PlacedLetter> _letters;
    std::vector<Measure> _measures;
    std::vector<Line> _lines;
    float _fontSize = 0;
};

/// The number of characters, not bytes, of a UTF-8 text.
int CountCharacters(std::string_view text);

}  // namespace engine
