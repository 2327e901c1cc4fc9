#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
class Visibility;

/// Something unlit and see-through in the world. Where two overlap, the one of the higher `order` is on top.
class FlatRenderer : public Component {
public:
    int Order() const { return _order; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    virtual void Draw(DrawList& list, const Visibility& visibility) const = 0;

    void ListFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color;
    int _order = 0;
};

}  // namespace engine
