#include "engine/render/mesh_renderer.h"

#include "engine/assets/fields.h"
#include "engine/assets/model_mesh.h"
#include "engine/render/render_system.h"
#include "engine/render/visibility.h"
#include "engine/scene/node.h"

namespace engine {

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Draw(DrawList& list, const Visibility& visibility) {
    if (!_mesh) return;
    const Mat4& transform = GetNode().WorldMatrix();
    const auto [min, max] = _mesh->bounds;
    const WorldBox box = WorldBox::Around((min + max) / 2.f, Reach((max - min) / 2.f), transform);
    // Much in the game waits at a scale of zero to pop up.
    if (box.halfSize == kZero) return;

    const bool inView = visibility.Sees(box);
    if (!inView && !(_castsShadow && visibility.SeesShadowOf(box))) return;

    MeshInstance instance{_mesh, transform, inView, _castsShadow};
    Deform(instance);
    list.AddMesh(instance);
}

void MeshRenderer::ListFields(Fields& fields) {
    fields.Optional("mesh", _mesh);
    fields("castsShadow", _castsShadow);
}

void MeshRenderer::OnEnable() {
    SystemOf<RenderSystem>().Add(*this);
}

void MeshRenderer::OnDisable() {
    SystemOf<RenderSystem>().Remove(*this);
}

}  // namespace engine
