#include "desktop/window/gl_window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace desktop {
namespace {

/// The drivers of the displays that the environment names. Left to itself, SDL would fall back on drawing off
/// screen, where nobody sees the game.
const char* DisplayDrivers() {
    if (!SDL_getenv("WAYLAND_DISPLAY")) return "x11";
    return SDL_getenv("DISPLAY") ? "x11,wayland" : "wayland";
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without a driver EGL reports a failure, whereas GLX ends the program.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            "no display was found; start the game from a desktop session, or set DISPLAY");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const std::string& title, engine::Vec2i size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw std::runtime_error(
            fmt::format("OpenGL ES 3.0 is not available ({}); install a graphics driver, such as Mesa's",
                        SDL_GetError()));
}

}  // namespace desktop

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. What its globals hold would otherwise be reported as leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif
