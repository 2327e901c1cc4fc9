#include "desktop/window/gl_window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace desktop {
namespace {

/// SDL falls back on its off-screen driver where it finds no display, and nobody would see the game.
bool FellBackOffScreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        if (!FellBackOffScreen()) return;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw std::runtime_error("no display was found; start the game from a desktop session, or set DISPLAY");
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
