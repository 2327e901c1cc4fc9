#pragma once

#include "engine/scene/node.h"

namespace engine {

class DrawList;
enum class DrawSpace;

/// Where a graphic draws itself.
struct Surface {
    DrawList& list;
    DrawSpace space;
    Mat4 transform;
    Rect area;
    float brightness = 1;

    Color Shade(Color color) const {
        return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
    }
};

/// Something that a canvas shows in its node's rectangle.
///
/// - `color`: white by default.
/// - `catchesPointer`: whether it takes presses, and so keeps them from whatever lies under it.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool CatchesPointer() const { return _catchesPointer; }
    void SetCatchesPointer(bool catches) { _catchesPointer = catches; }

    virtual void Draw(const Surface& surface) = 0;

    void ListFields(Fields& fields) override;

private:
    Color _color;
    bool _catchesPointer = true;
};

}  // namespace engine
