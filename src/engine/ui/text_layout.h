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
    /// Shrinks the font until the text fits the box, but not below `minFontSize`, or a tenth of `fontSize`
    /// when that is 0. What does not fit even then is cut off, and ends in an ellipsis.
    bool autoSize = false;
    float minFontSize = 0;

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

    /// One for each character of the text, blanks and line breaks included; when it is cut off, for the
    /// characters that are kept and the ellipsis.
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
    void CutToFit(const Font& font, Vec2 box);
    void Place(const Font& font, Vec2 alignment, Vec2 box);

    std::vector<PlacedLetter> _letters;
    std::vector<Measure> _measures;
    std::vector<Line> _lines;
    float _fontSize = 0;
};

/// The number of characters, not bytes, of a UTF-8 text.
int CountCharacters(std::string_view text);

/// The longest start of a UTF-8 text that has at most `bytes` bytes and ends between two characters.
std::string_view CutAtCharacter(std::string_view text, std::size_t bytes);

}  // namespace engine
