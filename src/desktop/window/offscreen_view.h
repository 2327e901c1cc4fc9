#pragma once

#include <memory>

#include "desktop/gl/draw_counts.h"

namespace engine {
class Texture;
}

namespace desktop {

/// Draws the current world into memory, with no display: for tests, tools and benchmarks. It serves one
/// world, and there can be one at a time.
class OffscreenView {
public:
    /// Throws std::runtime_error without OpenGL ES 3.0.
    OffscreenView();
    ~OffscreenView();

    /// Draws the world as it stands, at the size of its screen, and waits until the picture is finished.
    DrawCounts Draw();

    /// Readies everything that may come into view, as the window does behind the loading screen.
    void Preload();

    /// The picture that was drawn last.
    std::shared_ptr<engine::Texture> Picture() const;

private:
    struct Device;

    std::unique_ptr<Device> _device;
};

}  // namespace desktop
