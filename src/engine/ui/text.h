#pragma once

#include <limits>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// UTF-8 text in the interface's font. It lets the pointer through unless told to catch it.
///
///     "Text": {"text": "HIRE", "fontSize": 56, "outline": 0.1, "outlineColor": "ink"}
///
/// - `fontSize`: 48 by default.
/// - `align`: a `RectPoint`, "center" by default.
/// - `wrap`: breaks lines between words to keep within the rectangle's width.
/// - `autoSize`: shrinks the font until the text fits the rectangle, down to `minFontSize` (a tenth of the
///   font size by default); what does not fit then is cut off with an ellipsis.
/// - `outline`: its width as a share of the font size, up to 0.16; `outlineColor`: black by default.
class Text : public Graphic {
public:
    Text() { SetCatchesPointer(false); }

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    int CharacterCount() const { return CountCharacters(_text); }

    /// Only this many characters show, each where it stands in the whole text. At first there is no limit.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count) { _visibleCharacters = count; }

    const TextFormat& Format() const { return _format; }
    void SetFormat(const TextFormat& format);

    void Draw(const Surface& surface) override;
    void ListFields(Fields& fields) override;

private:
    std::string _text;
    TextFormat _format;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    int _visibleCharacters = std::numeric_limits<int>::max();

    TextLayout _layout;
    Vec2 _arrangedBox{0};
    bool _isArranged = false;
};

/// Draws the first `count` letters of a layout, each grown by `outline` of the font size.
void DrawLetters(const Surface& surface, const TextLayout& layout, Color color, float outline = 0,
                 int count = std::numeric_limits<int>::max());

}  // namespace engine
