/*
 * Draws the current world into a renderbuffer, using the OpenGL context of a 1 by 1 off-screen
 * window. Draw collects the world's draw list, fits the buffer to the camera's screen size and
 * renders. Picture reads back what Draw left, so it needs a Draw before it.
 */
#include "desktop/window/offscreen_view.h"

#include "desktop/gl/preloader.h"
#include "desktop/gl/renderer.h"
#include "desktop/window/gl_window.h"
#include "engine/core/services.h"
#include "engine/render/render_system.h"

namespace desktop {

using namespace engine;

struct OffscreenView::Device {
    // Comes first, so that its context exists before the members below are made and outlives them.
    GlWindow window{GlWindow::Kind::OffScreen, "", {1, 1}};
    Renderer renderer{Service<Assets>()};
    GlRenderbuffer color;
    GlFramebuffer target;
    Vec2i size{0};
    DrawList list;
};

OffscreenView::OffscreenView() : _device(std::make_unique<Device>()) {}

OffscreenView::~OffscreenView() = default;

DrawCounts OffscreenView::Draw() {
    SystemOf<RenderSystem>().CollectWorld(_device->list);

    const Vec2i size = _device->list.camera.screenSize;
    // The size starts at 0, so the first picture allocates the storage, and later ones do so only
    // when the size changes.
    if (std::exchange(_device->size, size) != size) {
        glBindRenderbuffer(GL_RENDERBUFFER, _device->color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, _device->target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _device->color);
    }

    const DrawCounts counts = _device->renderer.Draw(_device->list, _device->target);
    glFinish();
    return counts;
}

void OffscreenView::Preload() {
    Draw();
    Preloader(Service<Assets>(), _device->renderer).WorkUntil(Preloader::Clock::time_point::max());
}

std::shared_ptr<Texture> OffscreenView::Picture() const {
    const Vec2i size = _device->size;
    auto picture = std::make_shared<Texture>(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _device->target);
    // The buffer holds no alpha, so it reads back as 255.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditPixels().data());
    return picture;
}

}  // namespace desktop
