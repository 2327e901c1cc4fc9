/*
 * Draws a sprite centred on its node, in the node's own plane.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/visibility.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_TYPE(SpriteRenderer);

// A size of 2 by 1 spans -1 to 1 and -0.5 to 0.5 before the node's scale. When sliced, 100 pixels
// per unit make a border of 20 pixels 0.2 units wide; a border scale of 0 stretches the whole
// sprite instead.
void SpriteRenderer::Draw(DrawList& list, const Visibility& visibility) const {
    if (!_sprite) return;
    const Mat4& transform = GetNode().WorldMatrix();
    const Vec2 corner = -_size / 2.f;
    const Rect area{corner.x, corner.y, _size.x, _size.y};
    if (visibility.Sees(WorldBox::Around({area.Center(), 0}, {_size / 2.f, 0}, transform)))
        list.AddSprite(DrawSpace::World, *_sprite, transform, area, GetColor(),
                       _sliced ? 1 / _pixelsPerUnit : 0);
}

void SpriteRenderer::ListFields(Fields& fields) {
    FlatRenderer::ListFields(fields);
    fields.Optional("sprite", _sprite);
    fields("size", _size);
    fields("sliced", _sliced);
    fields("pixelsPerUnit", _pixelsPerUnit);
}

}  // namespace engine
