/*
 * Rebuilds a list of screen widgets at each `Step`, which empties the list and runs the overlay
 * phase. Components call `Box` and `Button` from there, and a button answers at once from the
 * current pointer state. `Catches` and `Draw` read the same list afterwards, so they see what the
 * latest `Step` gathered.
 */
#include "engine/ui/overlay.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/font.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kBoxColor{0.05f, 0.05f, 0.05f, 0.75f};
constexpr Color kButtonColor{0.92f, 0.92f, 0.92f, 0.95f};
constexpr Color kHeldButtonColor{0.7f, 0.7f, 0.7f, 0.95f};
constexpr float kPadding = 8;

}  // namespace

void Overlay::Step() {
    const Input& input = Input::Current();
    // Set on a press alone, so it still holds the start of the touch while the finger moves and
    // lifts.
    if (input.PointerDown()) _pressedAt = input.PointerPosition();
    _count = 0;
    Scene::Current().Run(Phase::Overlay);
}

Overlay::Widget& Overlay::Add(const Rect& rect, std::string_view text, const OverlayStyle& style) {
    // Slots of earlier frames are used again, so every field of the widget has to be overwritten
    // below.
    if (_count == _widgets.size()) _widgets.emplace_back();
    Widget& widget = _widgets[_count++];
    // Flips y to count from the bottom: on a screen 1000 high, a top of 100 and a height of 50
    // give an area from 850 to 900.
    widget.area = {rect.x, Service<Screen>().Size().y - rect.Max().y, rect.width, rect.height};
    widget.text = text;
    widget.style = style;
    widget.background = kBoxColor;
    widget.isButton = false;
    return widget;
}

void Overlay::Box(const Rect& rect, std::string_view text, const OverlayStyle& style) {
    Add(rect, text, style);
}

bool Overlay::Button(const Rect& rect, std::string_view text, const OverlayStyle& style) {
    const Input& input = Input::Current();
    Widget& widget = Add(rect, text, style);
    // A press that began elsewhere and slid onto the button does not count, nor does one that has
    // left it.
    const bool isTouched = widget.area.Contains(_pressedAt) && widget.area.Contains(input.PointerPosition());
    widget.background = isTouched && input.PointerHeld() ? kHeldButtonColor : kButtonColor;
    widget.isButton = true;
    return isTouched && input.PointerUp() && input.Touches().front().phase != TouchPhase::Cancelled;
}

bool Overlay::Catches(Vec2 point) const {
    return std::ranges::any_of(
        Widgets(), [&](const Widget& widget) { return widget.isButton && widget.area.Contains(point); });
}

void Overlay::Draw(DrawList& list) {
    for (const Widget& widget : Widgets()) {
        const auto [x, y, width, height] = widget.area;
        const Surface surface{list,
                              DrawSpace::Screen,
                              Mat4(1),
                              {x + kPadding, y + kPadding, width - 2 * kPadding, height - 2 * kPadding}};
        list.AddRect({}, surface.transform, widget.area, {}, widget.background);
        const TextFormat format{.fontSize = widget.style.fontSize,
                                .alignment = widget.style.alignment,
                                .wrap = true,
                                .autoSize = true};
        // All widgets share this one layout, so the letters must be drawn before the next widget
        // is arranged.
        _layout.Arrange(Font::Default(), widget.text, format, surface.area.Size());
        DrawLetters(surface, _layout, widget.style.textColor);
    }
}

}  // namespace engine
