/*
 * Holds a text with its format and draws the letters that its layout has placed. Arranging is put
 * off: the setters clear a flag, and `Draw` arranges again when the flag is clear or the box has
 * another size. Colours, outline and the number of visible characters count only in drawing, so
 * changing them needs no new arrangement.
 */
#include "engine/ui/text.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_rect.h"

namespace engine {

REGISTER_TYPE(Text);

void Text::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("text", _text);
    fields("fontSize", _format.fontSize);
    RectPoint alignment{_format.alignment};
    fields("align", alignment);
    _format.alignment = alignment;
    fields("wrap", _format.wrap);
    fields("autoSize", _format.autoSize);
    fields("minFontSize", _format.minFontSize);
    fields("outline", _outline);
    fields("outlineColor", _outlineColor);
}

void Text::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _isArranged = false;
}

void Text::SetFormat(const TextFormat& format) {
    _format = format;
    _isArranged = false;
}

void Text::Draw(const Surface& surface) {
    if (!_isArranged || _arrangedBox != surface.area.Size()) {
        _arrangedBox = surface.area.Size();
        _layout.Arrange(Font::Default(), _text, _format, _arrangedBox);
        _isArranged = true;
    }
    // The outline goes first, so that the letters cover its inside. At an `Alpha()` of 0.5 its own
    // alpha is multiplied by 0.25 here.
    if (_outline > 0) {
        Color color = _outlineColor;
        // Fading letters let the outline's inside show through, so it has to fade faster than they do.
        color.a *= Alpha() * Alpha();
        DrawLetters(surface, _layout, color, _outline, _visibleCharacters);
    }
    DrawLetters(surface, _layout, GetColor(), 0, _visibleCharacters);
}

void DrawLetters(const Surface& surface, const TextLayout& layout, Color color, float outline, int count) {
    const float size = layout.FontSize();
    for (const auto& [letter, pen] : layout.Letters()) {
        // Counted before blanks are skipped, so they use up the limit too: a count of 3 draws "a"
        // and "b" of "a bc".
        if (--count < 0) break;
        if (letter <= U' ') continue;
        const auto& [texture, area] = Font::Default().Picture(letter);
        if (!texture) continue;
        // A picture's area is in shares of the font size: at size 40, a width of 0.5 becomes 20.
        const Vec2 corner = surface.area.Min() + pen + area.Min() * size;
        surface.list.AddRect({surface.space, texture.get(), Font::Edge(outline)}, surface.transform,
                             {corner.x, corner.y, area.width * size, area.height * size}, {0, 0, 1, 1},
                             surface.Shade(color));
    }
}

}  // namespace engine
