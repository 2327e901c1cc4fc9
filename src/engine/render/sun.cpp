/*
 * Supplies the frame's light while enabled. Light copies the stored colours and takes the
 * direction from the node at each call, so turning the node turns the sunshine.
 */
#include "engine/render/sun.h"

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_TYPE(Sun);

DrawLight Sun::Light() const {
    DrawLight light = _light;
    light.direction = GetNode().Forward();
    return light;
}

void Sun::ListFields(Fields& fields) {
    fields("sun", _light.sun);
    fields("sky", _light.sky);
    fields("ground", _light.ground);
    fields("background", _light.background);
}

void Sun::OnEnable() {
    SystemOf<RenderSystem>().Add(*this);
}

void Sun::OnDisable() {
    SystemOf<RenderSystem>().Remove(*this);
}

}  // namespace engine
