#include "desktop/gl/renderer.h"

#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/model_rig.h"

namespace desktop {
namespace {

using engine::DrawLight;
using engine::DrawList;
using engine::DrawSpace;

constexpr int kSamples = 4;
/// In seconds. A shadow that is no further behind does not visibly trail whoever casts it.
constexpr double kOldestFloorShadows = 0.025;

void AttachStorage(GLenum attachment, GLuint buffer, GLenum format, engine::Vec2i size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Renderer::Renderer(const engine::Assets& assets) : _meshes(assets), _flats(assets) {
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, DrawLight::kShadowMapSize,
                   DrawLight::kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

DrawCounts Renderer::Draw(const DrawList& list, GLuint target) {
    FitWorldBuffer(list.camera.screenSize, target);
    DrawCounts counts;
    DrawWorld(list, counts);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    // Pictures and text have soft edges of their own, so what lies over the world needs no multisampling.
    glDisable(GL_DEPTH_TEST);
    const engine::DrawCamera& camera = list.camera;
    _flats.Paint(list, DrawSpace::WorldOnTop, camera.projection * camera.view, counts);
    _flats.Paint(list, DrawSpace::Screen, glm::ortho(0.f, camera.screenSize.x, 0.f, camera.screenSize.y),
                 counts);
    return counts;
}

void Renderer::Prepare(const engine::Mesh& mesh) {
    if (_meshes.Prepare(mesh, mesh.skeleton != nullptr)) return;

    // A driver finishes a shader only when something is drawn with it. Nobody sees this picture, in which the
    // mesh is a speck in the middle.
    const engine::Mat4 speck = glm::scale(engine::Mat4(1), engine::Vec3(0.001f));
    const std::vector<engine::Mat4> joints(mesh.skeleton ? mesh.skeleton->joints.size() : 0, engine::Mat4(1));
    DrawList rehearsal;
    rehearsal.AddMesh({.mesh = &mesh, .transform = speck, .joints = joints});
    rehearsal.AddRect({DrawSpace::World}, speck, {0, 0, 1, 1}, {0, 0, 1, 1}, {});
    DrawCounts counts;
    DrawWorld(rehearsal, counts);
}

void Renderer::DrawWorld(const DrawList& list, DrawCounts& counts) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    // Floors have many pixels and few vertices, and the shadow map the reverse. So when floors make do with
    // the last frame's shadows, a software renderer works on both at once.
    const double shadowAge = list.time - _shadowTime;
    if (shadowAge > 0 && shadowAge < kOldestFloorShadows) {
        DrawFloors(list, counts);
        DrawShadowMap(list, counts);
    } else {
        DrawShadowMap(list, counts);
        DrawFloors(list, counts);
    }
    DrawAboveFloors(list, counts);
}

void Renderer::DrawShadowMap(const DrawList& list, DrawCounts& counts) {
    _shadowLight = list.light;
    _shadowTime = list.time;
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowBuffer);
    glViewport(0, 0, DrawLight::kShadowMapSize, DrawLight::kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);

    // The rim of the map stays clear, so that whatever lies beyond it is in the sun.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, DrawLight::kShadowMapSize - 2, DrawLight::kShadowMapSize - 2);
    _meshes.PaintShadows(list, counts);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::AimAtWorld() {
    glBindFramebuffer(GL_FRAMEBUFFER, _worldBuffer);
    glViewport(0, 0, _size.x, _size.y);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
}

void Renderer::DrawFloors(const DrawList& list, DrawCounts& counts) {
    AimAtWorld();
    const engine::Color& background = list.light.background;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _meshes.PaintFloors(list, _shadowLight, counts);
}

void Renderer::DrawAboveFloors(const DrawList& list, DrawCounts& counts) {
    AimAtWorld();
    _meshes.PaintAboveFloors(list, counts);

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    _flats.Paint(list, DrawSpace::World, list.camera.projection * list.camera.view, counts);
}

void Renderer::FitWorldBuffer(engine::Vec2i size, GLuint target) {
    if (std::exchange(_size, size) == size) return;

    // Samples can be resolved only into a buffer of the same format.
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);

    glBindFramebuffer(GL_FRAMEBUFFER, _worldBuffer);
    AttachStorage(GL_COLOR_ATTACHMENT0, _worldColor, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size);
    AttachStorage(GL_DEPTH_ATTACHMENT, _worldDepth, GL_DEPTH_COMPONENT24, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics device cannot draw at this size; choose a smaller one");
}

}  // namespace desktop
