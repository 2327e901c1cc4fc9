/*
 * Draws a sprite or plain colour in one of three ways: as a fan of triangles for a radial fill, as
 * a sliced sprite if it has a border in use, or else as a simple rectangle. The fill amount limits
 * what each of them covers.
 */
#include "engine/ui/image.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

Rect LeftPart(Rect rect, float share) {
    rect.width *= share;
    return rect;
}

/// Where a clock's hand meets the rim of the unit square.
Vec2 RimPoint(float turns) {
    // Sine for x and cosine for y make turn 0 point up and the hand go clockwise.
    const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    // Dividing by the longer component pushes the hand out to the square's rim: an eighth of a
    // turn lands on the corner (1, 1), a quarter on (1, 0.5). That component is at least 0.7, so
    // it is no zero divisor.
    return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

REGISTER_TYPE(Image);

void Image::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields.Optional("sprite", _sprite);
    fields("borderScale", _borderScale);
    fields("fill", _fill);
    fields("fillAmount", _fillAmount);
}

Tween Image::TweenFill(float to, float duration) {
    // The lambdas may hold `this` because the image is the tween's target, and `Advance` kills a
    // tween whose target has ended before calling its step.
    return TweenValue(
        *this, [this] { return FillAmount(); }, [this](float amount) { SetFillAmount(amount); }, to,
        duration);
}

bool Image::IsSliced() const {
    if (!_sprite || _borderScale <= 0) return false;
    const auto [left, bottom, right, top] = _sprite->border;
    return left + bottom + right + top > 0;
}

void Image::Draw(const Surface& surface) {
    if (_fillAmount <= 0) return;
    const Brush brush{surface.space, _sprite ? _sprite->texture.get() : nullptr};
    const Rect& area = surface.area;
    const Rect uv = _sprite ? _sprite->Uv() : Rect{0, 0, 1, 1};
    const Color color = surface.Shade(GetColor());

    if (_fill == FillShape::Radial) {
        // Maps one point of the unit square to both the area and the texture, so the picture stays
        // in place as the fill grows.
        const auto vertex = [&](Vec2 point) {
            return FlatVertex{surface.transform * Vec4(area.Min() + point * area.Size(), 0, 1),
                              uv.Min() + point * uv.Size(), color};
        };
        // No eighth of a turn goes round a corner.
        constexpr float kEighth = 0.125f;
        // A fill of 0.3 gives wedges to 0.125, 0.25 and 0.3. Corners lie at odd eighths, so they
        // fall between wedges, where a straight edge would otherwise cut them off.
        for (float from = 0; from < _fillAmount; from += kEighth) {
            const float to = std::min(from + kEighth, _fillAmount);
            surface.list.AddTriangle(brush, vertex(Vec2(0.5f)), vertex(RimPoint(from)), vertex(RimPoint(to)));
        }
    } else if (IsSliced()) {
        // Shortened rather than cut, so that a bar keeps its round end.
        surface.list.AddSprite(surface.space, *_sprite, surface.transform, LeftPart(area, _fillAmount), color,
                               _borderScale);
    } else {
        // Area and texture are cut by the same share: at 0.5 the left half of the sprite shows at
        // its usual size, not the whole one squeezed.
        surface.list.AddRect(brush, surface.transform, LeftPart(area, _fillAmount), LeftPart(uv, _fillAmount),
                             color);
    }
}

}  // namespace engine
