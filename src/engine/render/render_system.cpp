/*
 * Keeps bare pointers to the enabled renderers and suns, and has them fill a DrawList on request.
 * The steps of CollectWorld build on each other: the shadow map is fitted to the camera and light,
 * and visibility is then judged from both. Without a main camera only the interface is drawn.
 */
#include "engine/render/render_system.h"

#include "engine/camera/camera.h"
#include "engine/core/services.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shadow_fit.h"
#include "engine/render/sun.h"
#include "engine/render/visibility.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"

namespace engine {

void RenderSystem::CollectWorld(DrawList& list) {
    list.Clear();
    list.time = Time::RealNow();
    list.camera = {.screenSize = Service<Screen>().Size()};
    list.light = _suns.empty() ? DrawLight() : _suns.back()->Light();

    if (const Camera* camera = Camera::Main()) {
        list.camera.view = camera->ViewMatrix();
        list.camera.projection = camera->ProjectionMatrix();
        // Reads the light's direction and shadow distance and writes its shadow projection, so the
        // light must be chosen before this and Visibility made after it.
        FitShadowMap(list.camera, list.light);

        const Visibility visibility(list.camera, list.light);
        for (MeshRenderer* mesh : _meshes) mesh->Draw(list, visibility);
        for (const FlatRenderer* flat : _flats) flat->Draw(list, visibility);
        SystemOf<ParticleSystems>().Draw(list);
    }
    SystemOf<UiSystem>().Draw(list);
}

void RenderSystem::Add(MeshRenderer& renderer) {
    renderer._placeInSystem = _meshes.size();
    _meshes.push_back(&renderer);
}

// The last mesh fills the gap, which avoids a search but changes the order: taking A from A, B, C
// leaves C, B. The renderer must be in the list.
void RenderSystem::Remove(MeshRenderer& renderer) {
    _meshes.back()->_placeInSystem = renderer._placeInSystem;
    _meshes[renderer._placeInSystem] = _meshes.back();
    _meshes.pop_back();
}

void RenderSystem::Add(FlatRenderer& renderer) {
    // Goes behind those of equal order, so the later one covers them. The list stays sorted only
    // while the order of its members does not change.
    _flats.insert(std::ranges::upper_bound(_flats, renderer.Order(), {}, &FlatRenderer::Order), &renderer);
}

void RenderSystem::Remove(FlatRenderer& renderer) {
    std::erase(_flats, &renderer);
}

void RenderSystem::Add(Sun& sun) {
    _suns.push_back(&sun);
}

void RenderSystem::Remove(Sun& sun) {
    std::erase(_suns, &sun);
}

}  // namespace engine
