#pragma once

#include <memory>

#include "child_process.h"
#include "engine/math/math.h"

namespace app {

/// A grab of the screen, in sRGB from 0 to 255.
struct Picture {
    using Pixel = glm::ivec3;

    /// The point counts from the bottom left, as the game's do.
    Pixel At(engine::Vec2 point) const;
    /// Of all pixels, from 0 to 1.
    double ShareOf(const std::function<bool(Pixel)>& isMeant) const;

    engine::Vec2i size;
    std::vector<Pixel> rowsFromTop;
};

/// An X server of its own, on which the programs that are started from now on open their windows. A window of
/// its size fills it.
class VirtualDesktop {
public:
    explicit VirtualDesktop(engine::Vec2i size);
    ~VirtualDesktop();

    Picture Grab() const;
    void Click(engine::Vec2 point) const;
    /// Asks as a window manager does when the close button is pressed.
    void CloseWindows() const;

private:
    struct Connection;

    engine::Vec2i _size;
    std::optional<ChildProcess> _server;
    std::unique_ptr<Connection> _connection;
};

}  // namespace app
