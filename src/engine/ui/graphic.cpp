#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"

namespace engine {

void Graphic::ListFields(Fields& fields) {
    fields("color", _color);
    fields("catchesPointer", _catchesPointer);
}

Tween Graphic::TweenAlpha(float to, float duration) {
    return TweenValue(
        *this, [this] { return Alpha(); }, [this](float alpha) { SetAlpha(alpha); }, to, duration);
}

}  // namespace engine
