/*
 * Text is arranged in a box with the default font, and the placed letters are checked for line
 * breaks, alignment, automatic size and cutting. The tests work from pen positions: Lines turns
 * them back into text with marks for the breaks, and RightEnd gives the edge of the last letter. Y
 * grows upwards, so a later line has a smaller pen y. The last test needs no layout and cuts UTF-8
 * strings by bytes.
 */
#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/font.h"

namespace engine {
namespace {

TextLayout Arranged(std::string_view text, const TextFormat& format, Vec2 box) {
    TextLayout layout;
    layout.Arrange(Font::Default(), text, format, box);
    return layout;
}

/// The text with a '|' wherever a new line begins.
std::u32string Lines(const TextLayout& layout) {
    // A line feed is a placed letter too and belongs to the line it ends, so "a\n\nb" gives three
    // lines, the middle one holding just the feed.
    std::u32string lines;
    for (std::size_t i = 0; const PlacedLetter& placed : layout.Letters()) {
        if (i > 0 && placed.pen.y < layout.Letters()[i - 1].pen.y) lines += U'|';
        lines += placed.letter;
        ++i;
    }
    return lines;
}

// The layout must hold at least one letter, as back() of an empty list is undefined. With several
// lines this is the end of the last one.
float RightEnd(const TextLayout& layout) {
    const PlacedLetter& last = layout.Letters().back();
    return last.pen.x + Font::Default().Advance(last.letter) * layout.FontSize();
}

TEST(TextLayout, BreaksLinesBetweenWords) {
    // The space at a break stays on the upper line, and line feeds break even without wrapping. In
    // the malformed case the cut-off pair E2 82 becomes one question mark and the stray 80
    // another.
    const struct {
        std::string_view text;
        bool wrap;
        std::u32string lines;
    } cases[] = {
        {"Buy a new shelf", true, U"Buy a new |shelf"},
        {"Buy a new shelf", false, U"Buy a new shelf"},
        {"a\n\nb", false, U"a\n|\n|b"},
        {"Chrysanthemums go", true, U"Chrysanthemums |go"},  // a word is never split
        {"Café 5€", true, U"Café 5€"},
        {"a\xE2\x82z\x80", true, U"a?z?"},  // malformed bytes
        {"", true, U""},
    };
    for (const auto& c : cases) {
        const TextLayout layout = Arranged(c.text, {.fontSize = 40, .wrap = c.wrap}, {220, 200});
        EXPECT_EQ(Lines(layout), c.lines) << c.text;
        // Characters are counted, not bytes: "Café 5€" has 10 bytes but 7 letters.
        EXPECT_EQ(CountCharacters(c.text), std::ssize(layout.Letters())) << c.text;
    }
}

TEST(TextLayout, AlignsInTheBox) {
    const Vec2 box{400, 100};
    const float capHeight = Font::Default().CapHeight() * 48;

    const TextLayout centred = Arranged("MAX", {}, box);
    // Centred means equal margins: the space before the first letter equals that after the last.
    EXPECT_NEAR(centred.Letters()[0].pen.x, box.x - RightEnd(centred), 0.01f);
    EXPECT_NEAR(centred.Letters()[0].pen.y + capHeight / 2, box.y / 2, 0.01f);

    const TextLayout topRight = Arranged("MAX", {.alignment = {1, 1}}, box);
    EXPECT_NEAR(RightEnd(topRight), box.x, 0.01f);
    // The line is as tall as the font size, 48, with the capitals in its middle, so at the top
    // their centre lies 24 below the edge.
    EXPECT_NEAR(topRight.Letters()[0].pen.y + capHeight / 2, box.y - 24, 0.01f);
}

TEST(TextLayout, AutoSizeShrinksJustEnoughAndNeverGrows) {
    const TextFormat format{.fontSize = 100, .alignment = {0, 0}, .autoSize = true};
    const float right = RightEnd(Arranged("DEBUG MODE", format, {225, 80}));
    EXPECT_LE(right, 225);
    // The lower bound catches a text that was shrunk more than the width of 225 asks for.
    EXPECT_GT(right, 210);
    EXPECT_EQ(Arranged("1", format, {500, 500}).FontSize(), 100);
    // Even a box without room must give a usable size above zero.
    EXPECT_GT(Arranged("no room", format, {0, 0}).FontSize(), 0);
}

TEST(TextLayout, AutoSizeCutsWhatDoesNotFitAtTheSmallestSizeWithAnEllipsis) {
    const Vec2 box{300, 100};
    // The long word cannot be split, so it stays on one line with or without wrapping. In the last
    // case the feed gives a second line, which is cut, and "end" is dropped because a third line
    // does not fit.
    const struct {
        std::string text;
        bool wrap;
        std::ptrdiff_t lines;
    } cases[] = {
        {std::string(200, 'x'), false, 1},
        {std::string(200, 'x'), true, 1},
        {"one two three four five six seven eight nine ten eleven twelve", true, 2},
        {"one two\nthree four five six seven eight nine ten eleven twelve\nend", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout =
            Arranged(c.text, {.fontSize = 40, .wrap = c.wrap, .autoSize = true, .minFontSize = 30}, box);
        EXPECT_EQ(layout.FontSize(), 30);
        EXPECT_EQ(std::ranges::count(Lines(layout), U'|') + 1, c.lines);
        EXPECT_EQ(layout.Letters().back().letter, U'\u2026');
        // The ellipsis is among these letters, so room for it must have been made inside the box.
        for (const PlacedLetter& placed : layout.Letters()) {
            EXPECT_GE(placed.pen.x, 0);
            EXPECT_LE(placed.pen.x + Font::Default().Advance(placed.letter) * 30, box.x + 0.01f);
            EXPECT_GE(placed.pen.y, 0);
            EXPECT_LE(placed.pen.y, box.y);
        }
    }
    const TextLayout fits = Arranged("one two", {.fontSize = 40, .autoSize = true, .minFontSize = 30}, box);
    EXPECT_EQ(Lines(fits), U"one two");
}

TEST(TextLayout, TextsAreCutBetweenCharacters) {
    // The limit is an upper bound in bytes, and a character that crosses it is left out whole.
    // "5€" has 4 bytes, so a limit of 3 falls inside the euro sign and leaves "5"; a limit past
    // the end changes nothing.
    const struct {
        std::string_view text;
        std::size_t bytes;
        std::string_view start;
    } cases[] = {
        {"Caf\xC3\xA9", 4, "Caf"},
        {"Caf\xC3\xA9", 5, "Caf\xC3\xA9"},
        {"5\xE2\x82\xAC", 3, "5"},
        {"5\xE2\x82\xAC", 2, "5"},
        {"abc", 2, "ab"},
        {"abc", 9, "abc"},
        {"\xF0\x9F\x8C\xB1!", 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutAtCharacter(c.text, c.bytes), c.start) << c.text << ' ' << c.bytes;
}

}  // namespace
}  // namespace engine
