/*
 * Enters a see-through renderer in the RenderSystem while it is enabled; the system keeps a bare
 * pointer until OnDisable.
 */
#include "engine/render/flat_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/render_system.h"

namespace engine {

void FlatRenderer::ListFields(Fields& fields) {
    fields("color", _color);
    fields("order", _order);
}

void FlatRenderer::OnEnable() {
    SystemOf<RenderSystem>().Add(*this);
}

void FlatRenderer::OnDisable() {
    SystemOf<RenderSystem>().Remove(*this);
}

}  // namespace engine
