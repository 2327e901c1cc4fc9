#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace desktop {

/// An SDL window with a current OpenGL ES 3.0 context. Throws std::runtime_error, saying what to do, where
/// there is no display or no such context.
class GlWindow {
public:
    /// An off-screen window needs no display.
    enum class Kind { OnScreen, OffScreen };

    GlWindow(Kind kind, const std::string& title, engine::Vec2i size);

    SDL_Window* Sdl() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace desktop
