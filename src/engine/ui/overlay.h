#pragma once

#include <string>
#include <vector>

#include "engine/core/services.h"
#include "engine/ui/text_layout.h"

namespace engine {

class DrawList;

/// The font is bold. Text that is too large for its widget shrinks.
struct OverlayStyle {
    Color textColor;
    Vec2 alignment{0.5f};
    float fontSize = 24;
};

/// Plain widgets over everything else, for notices that need no scene data. A component asks for them anew on
/// every frame, in `OnOverlay`. Rectangles are in pixels from the screen's *top* left.
class Overlay {
public:
    static Overlay& Current() { return SystemOf<Overlay>(); }

    void Box(const Rect& rect, std::string_view text, const OverlayStyle& style);
    /// True in the frame in which it is clicked.
    bool Button(const Rect& rect, std::string_view text, const OverlayStyle& style);

    /// Collects this frame's widgets from the components.
    void Step();
    /// Whether a button lies at this point, in pixels from the bottom left.
    bool Catches(Vec2 point) const;
    void Draw(DrawList& list);

private:
    struct Widget {
        Rect area;
        std::string text;
        OverlayStyle style;
        Color background;
        bool isButton = false;
    };

    Widget& Add(const Rect& rect, std::string_view text, const OverlayStyle& style);
    std::span<const Widget> Widgets() const { return {_widgets.data(), _count}; }

    /// Those beyond the count are kept for their memory.
    std::vector<Widget> _widgets;
    std::size_t _count = 0;
    Vec2 _pressedAt{-1};
    TextLayout _layout;
};

}  // namespace engine
