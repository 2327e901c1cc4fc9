/*
 * Swells and shrinks a floor outline through one helper, so that both ways share their timing and
 * easing.
 */
#include "game/interaction/floor_marker.h"

#include "engine/render/sprite_renderer.h"

namespace InteractableSystem {
namespace {

void ScaleTo(Node& sprite, Vec3 scale) {
    // Ends a tween that is still running, so that growing and shrinking do not both pull on the
    // scale.
    KillTweens(sprite);
    sprite.TweenScale(scale, 0.32f).SetEase(Ease::OutBack);
}

}  // namespace

void GrowFloorMarker(Node& sprite) {
    const Vec2 size = sprite.Require<SpriteRenderer>().Size();
    // Adds one unit to each side whatever its length: a size of 2 by 4 gives a scale of 1.5 by
    // 1.25, and so 3 by 5.
    ScaleTo(sprite, Vec3(1.f + 1.f / size, 1));
}

void ShrinkFloorMarker(Node& sprite) {
    ScaleTo(sprite, kOne);
}

}  // namespace InteractableSystem
