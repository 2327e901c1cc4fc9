#pragma once

#include "engine/render/flat_renderer.h"

namespace engine {

struct Sprite;

/// Shows a sprite in its node's XY plane. Turned by 90 degrees about X it lies on the floor, as a marker.
class SpriteRenderer : public FlatRenderer {
public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    /// The drawn width and height before the node's scale, whichever sprite is shown.
    Vec2 Size() const { return _size; }

    void Draw(DrawList& list, const Visibility& visibility) const override;
    void ListFields(Fields& fields) override;

private:
    const Sprite* _sprite = nullptr;
    Vec2 _size{1};
    bool _sliced = false;
    /// How many pixels of a sliced sprite's border make one unit.
    float _pixelsPerUnit = 100;
};

}  // namespace engine
