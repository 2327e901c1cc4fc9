#include "desktop/window/game_window.h"

#include <csignal>

#include <SDL.h>
#include <unistd.h>

#include "desktop/gl/preloader.h"
#include "desktop/gl/renderer.h"
#include "desktop/window/frame_pacer.h"
#include "desktop/window/pointer_events.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/world.h"

namespace desktop {

using namespace engine;

namespace {

constexpr int kSmallestSide = 160;
constexpr std::chrono::milliseconds kPreloadingPerFrame{20};

/// How long the game may take to end once asked to: it saves every frame, so little is lost if it is cut
/// short.
constexpr unsigned kSecondsToEnd = 2;

volatile std::sig_atomic_t interrupted = 0;

void Interrupt(int) {
    // Should the game be held up, by a file that never answers say, the alarm ends it all the same.
    if (!interrupted) alarm(kSecondsToEnd);
    interrupted = 1;
}

void EndAsInterrupted(int) {
    std::signal(SIGTERM, SIG_DFL);
    std::raise(SIGTERM);
}

}  // namespace

GameWindow::GameWindow(const std::string& title, Vec2i size)
    : _window(GlWindow::Kind::OnScreen, title, size) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, Interrupt);
    std::signal(SIGALRM, EndAsInterrupted);
    // Fingers and the mouse are both taken as they come, so neither is to pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetWindowMinimumSize(_window.Sdl(), kSmallestSide, kSmallestSide);
    // The pacer sets the rate. Waiting for the display as well would halve it whenever a frame is late.
    SDL_GL_SetSwapInterval(0);
    SDL_EnableScreenSaver();
    MeasureSize();
}

void GameWindow::SetIcon(const Texture& icon) {
    const int rowSize = icon.Width() * 4;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon.Width(), icon.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    for (int row = 0; row < icon.Height(); ++row)
        std::ranges::copy(
            icon.Pixels().subspan(static_cast<size_t>(icon.Height() - 1 - row) * rowSize, rowSize),
            static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch);
    SDL_SetWindowIcon(_window.Sdl(), surface);
    SDL_FreeSurface(surface);
}

void GameWindow::Run(World& world) {
    Renderer renderer(Service<Assets>());
    Preloader preloader(Service<Assets>(), renderer);
    DrawList list;
    FramePacer pacer;
    while (true) {
        const double elapsed = pacer.WaitForNextFrame(_targetFrameRate);
        if (!TakeEvents(world)) return;
        world.Step(static_cast<float>(elapsed));

        if (SDL_GetWindowFlags(_window.Sdl()) & SDL_WINDOW_MINIMIZED) continue;
        SystemOf<RenderSystem>().CollectWorld(list);
        renderer.Draw(list, 0);
        SDL_GL_SwapWindow(_window.Sdl());
        preloader.WorkUntil(Preloader::Clock::now() + kPreloadingPerFrame);
    }
}

void GameWindow::SetKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool GameWindow::TakeEvents(World& world) {
    Vec2i windowSize;
    SDL_GetWindowSize(_window.Sdl(), &windowSize.x, &windowSize.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        if (event.type != SDL_WINDOWEVENT)
            QueuePointerEvent(event, windowSize, _size, SystemOf<Input>());
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            world.SetFocus(true);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            world.SetFocus(false);
    }
    MeasureSize();
    return !interrupted;
}

void GameWindow::MeasureSize() {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(_window.Sdl(), &pixels.x, &pixels.y);
    _size = glm::max(pixels, 1);
}

}  // namespace desktop
