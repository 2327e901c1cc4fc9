#pragma once

#include <chrono>
#include <deque>

#include "engine/core/callback.h"

namespace engine {
class Assets;
}

namespace desktop {

class Renderer;

/// Reads the game's scenes, templates, models, pictures and letters, and readies the renderer for them. It
/// works in portions while the loading screen shows, so that no frame of the game stalls at a first sight.
class Preloader {
public:
    using Clock = std::chrono::steady_clock;

    Preloader(engine::Assets& assets, Renderer& renderer);

    /// Goes on until it is done or the time is up. The renderer must have drawn a frame. Throws
    /// `ContentError` for a faulty file.
    void WorkUntil(Clock::time_point deadline);

private:
    std::deque<engine::Action> _chores;
};

}  // namespace desktop
