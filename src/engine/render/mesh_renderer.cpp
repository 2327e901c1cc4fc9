/*
 * Turns a mesh component into at most one MeshInstance a frame. Draw first drops what cannot be
 * seen, then works out the dyes, lets a subclass deform the mesh and adds the result to the list.
 * The instance only borrows the dye factors from this object, so the renderer must outlive the
 * drawing of the list.
 */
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
    // A mesh out of view is still listed if its shadow may show, with inView false.
    if (!inView && !(_castsShadow && visibility.SeesShadowOf(box))) return;

    MeshInstance instance{_mesh, transform, inView, _castsShadow};
    if (!_dyes.empty()) {
        for (int i = 0; i < kDyeCount; ++i) {
            const std::optional<Vec3>& own = _mesh->dyeColors[i];
            const bool isDyed = own && i < static_cast<int>(_dyes.size());
            // The factor is the new colour over the modelled one: 0.25 over 0.5 halves the
            // channel. The floor of 0.01 prevents a division by zero for black dyes.
            _dyeFactors[i] = isDyed ? Vec3(_dyes[i].r, _dyes[i].g, _dyes[i].b) / glm::max(*own, 0.01f) : kOne;
        }
        instance.dyes = _dyeFactors;
    }
    Deform(instance);
    list.AddMesh(instance);
}

void MeshRenderer::SetDyes(std::span<const Color> colors) {
    _dyes.assign(colors.begin(), colors.end());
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
