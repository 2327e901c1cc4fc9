/*
 * Turns UTF-8 text into letters with pen positions in a box. `Arrange` decodes and measures each
 * letter once, in shares of the font size, so that trying a smaller font only repeats the line
 * breaking. What still does not fit is cut, and the rest is placed. `_letters` and `_measures` run
 * in parallel and `_lines` holds index ranges into both, so a step that drops or adds letters has
 * to update all three.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <limits>

#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.1f;
constexpr char32_t kMalformed = U'?';
constexpr char32_t kEllipsis = U'\u2026';

/// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    // The leading ones of the first byte give the length: 0xC3 has two, so with 0xA9 it makes 3 <<
    // 6 | 0x29, which is U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A stray continuation byte has one leading one. It is used up alone, so callers that loop
    // until the text is empty still advance.
    if (length == 1 || length > 4) return kMalformed;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text and starts the next character: 0xC3
        // before "A" yields "?" and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kMalformed;
        character = character << 6 | (take() & 0x3F);
    }
    return character;
}

}  // namespace

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) TakeCharacter(text);
    return count;
}

std::string_view CutAtCharacter(std::string_view text, std::size_t bytes) {
    // Beyond this line `text[bytes]` exists and can be looked at. A cut at 2 in "a" plus a
    // two-byte character falls inside the latter and moves back to 1.
    if (text.size() <= bytes) return text;
    // Continuation bytes are 10xxxxxx; the cut goes before the character that they belong to.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void TextLayout::Arrange(const Font& font, std::string_view text, const TextFormat& format, Vec2 box) {
    _letters.clear();
    _measures.clear();
    while (!text.empty()) {
        const char32_t letter = TakeCharacter(text);
        const float kerning = _letters.empty() ? 0 : font.Kerning(_letters.back().letter, letter);
        _letters.push_back({letter});
        _measures.push_back({font.Advance(letter), kerning});
    }

    // A minimum above the font size is lowered to it, so it cannot enlarge the text.
    const float smallest = format.minFontSize > 0 ? std::min(format.minFontSize, format.fontSize)
                                                  : format.fontSize * kSmallestShare;
    // From 48 the sizes go 46.08, 44.24 and so on. `std::max` makes the last one exactly
    // `smallest`, which ends the loop. Without `autoSize` there is a single pass.
    for (_fontSize = format.fontSize;; _fontSize = std::max(_fontSize * kShrinkStep, smallest)) {
        BreakLines(format.wrap ? box.x / _fontSize : std::numeric_limits<float>::infinity());
        if (!format.autoSize || Fits(box) || _fontSize <= smallest) break;
    }
    // Text that spilt over would be too small to read, and could run over everything around.
    if (format.autoSize && !Fits(box)) CutToFit(font, box);
    Place(font, format.alignment, box);
}

void TextLayout::CutToFit(const Font& font, Vec2 box) {
    const float maxWidth = box.x / _fontSize;
    // The first line takes 1 font size and each further one `kLineHeight`: a box 3.5 font sizes
    // high has room for 3 lines. One line is kept even in a lower box.
    const auto room = static_cast<std::size_t>(std::max((box.y / _fontSize - 1) / kLineHeight + 1, 1.f));
    const bool isCutShort = _lines.size() > room;
    if (isCutShort) _lines.resize(room);

    std::vector<PlacedLetter> letters;
    std::vector<Measure> measures;
    for (Line& line : _lines) {
        const std::size_t begin = letters.size();
        // The last line kept gets an ellipsis when lines after it were dropped, even if it is
        // narrow enough itself.
        const bool isCut = line.width > maxWidth || (isCutShort && &line == &_lines.back());
        const float ellipsis = isCut ? font.Advance(kEllipsis) : 0;
        // Cancels the first letter's kerning, which refers to a letter on the line before.
        float pen = -_measures[line.begin].kerning;
        float width = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen += _measures[i].kerning + _measures[i].advance;
            // At least one letter stays on a line, even where it and the ellipsis are too wide
            // together.
            if (isCut && pen + ellipsis > maxWidth && letters.size() > begin) break;
            letters.push_back(_letters[i]);
            measures.push_back(_measures[i]);
            const char32_t letter = _letters[i].letter;
            if (letter != U' ' && letter != U'\n') width = pen;
        }
        if (isCut) {
            // Blanks go first, so that the ellipsis joins the last word.
            while (letters.size() > begin &&
                   (letters.back().letter == U' ' || letters.back().letter == U'\n')) {
                letters.pop_back();
                measures.pop_back();
            }
            const float kerning = letters.size() > begin ? font.Kerning(letters.back().letter, kEllipsis) : 0;
            letters.push_back({kEllipsis});
            measures.push_back({ellipsis, kerning});
            width = 0;
            for (std::size_t i = begin; i < letters.size(); ++i)
                width += (i > begin ? measures[i].kerning : 0) + measures[i].advance;
        }
        // The old range was needed to read the old letters. From here on the line refers to the
        // new vectors.
        line = {begin, letters.size(), width};
    }
    _letters = std::move(letters);
    _measures = std::move(measures);
}

void TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    for (std::size_t begin = 0; begin < _letters.size(); begin = _lines.back().end) {
        // The line takes word after word. It keeps the blanks at its end, but they add nothing to its width.
        Line line{begin, begin, 0};
        // Kerning towards the previous line's last letter must not count here, and `Place` leaves
        // it out as well.
        float pen = -_measures[begin].kerning;
        float width = 0;
        for (std::size_t i = begin; i < _letters.size(); ++i) {
            const char32_t letter = _letters[i].letter;
            const bool blank = letter == U' ' || letter == U'\n';
            pen += _measures[i].kerning + _measures[i].advance;
            if (!blank) width = pen;
            // `line` still ends after the last whole word, so the new word moves down: with a
            // limit of 10, words of 6 and 5 and a blank of 1 need 12 and make two lines. A first
            // word that is too wide has no such fallback and stays whole.
            if (!blank && width > maxWidth && line.width > 0) break;
            if (blank || i + 1 == _letters.size()) line = {begin, i + 1, width};
            // A line break at the very end of the text adds no empty line after it.
            if (letter == U'\n') break;
        }
        _lines.push_back(line);
    }
}

bool TextLayout::Fits(Vec2 box) const {
    // Three lines at size 20 need 3.4 * 20 = 68. Without lines the height is negative, so an empty
    // text fits at once.
    const float height = 1 + (static_cast<float>(_lines.size()) - 1) * kLineHeight;
    return height * _fontSize <= box.y &&
           std::ranges::all_of(_lines, [&](const Line& line) { return line.width * _fontSize <= box.x; });
}

void TextLayout::Place(const Font& font, Vec2 alignment, Vec2 box) {
    // Capitals stand in the middle of their line, so that a label looks centred on its button.
    const float belowBaseline = (1 - font.CapHeight()) / 2;
    const float aboveLastLine = (static_cast<float>(_lines.size()) - 1) * kLineHeight;
    // `alignment.y` shares out the spare height: two lines at size 20 take 44, so in a box 100
    // high a half puts the bottom at 28.
    const float bottom = (box.y - (1 + aboveLastLine) * _fontSize) * alignment.y;
    // This is the top line's baseline. The loop steps down from it.
    float baseline = bottom + (belowBaseline + aboveLastLine) * _fontSize;

    for (const Line& line : _lines) {
        float pen = (box.x - line.width * _fontSize) * alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) pen += _measures[i].kerning * _fontSize;
            _letters[i].pen = {pen, baseline};
            pen += _measures[i].advance * _fontSize;
        }
        baseline -= kLineHeight * _fontSize;
    }
}

}  // namespace engine
