#pragma once

#include "engine/ui/graphic.h"

namespace engine {

struct Sprite;

enum class FillShape {
    Horizontal,  ///< From the left.
    Radial,      ///< Clockwise from the top.
};
constexpr auto EnumNames(FillShape) {
    return std::array{"Horizontal", "Radial"};
}

/// A sprite or a plain colour. It catches the pointer unless told not to.
///
///     "Image": {"sprite": "bar_fill", "fillAmount": 0}
///
/// - `sprite`: one that has a border is sliced.
/// - `borderScale`: units to a pixel of that border, 1 by default; 0 stretches the sprite whole.
/// - `fillAmount`: how much of it shows, from 0 to 1; `fill`: "Horizontal" (the default) or "Radial".
class Image : public Graphic {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    Tween TweenFill(float to, float duration);

    void Draw(const Surface& surface) override;
    void ListFields(Fields& fields) override;

private:
    bool IsSliced() const;

    const Sprite* _sprite = nullptr;
    float _borderScale = 1;
    FillShape _fill = FillShape::Horizontal;
    float _fillAmount = 1;
};

}  // namespace engine
