#pragma once

#include <string>

#include "desktop/window/gl_window.h"
#include "engine/platform/screen.h"

namespace engine {
class Texture;
class World;
}  // namespace engine

namespace desktop {

/// The window in which the game is played.
class GameWindow final : public engine::Screen {
public:
    GameWindow(const std::string& title, engine::Vec2i size);

    void SetIcon(const engine::Texture& icon);

    /// Steps and shows the world until the window is closed or the program is interrupted.
    void Run(engine::World& world);

    engine::Vec2 Size() const override { return _size; }
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }
    void SetKeepAwake(bool keepAwake) override;

private:
    /// False when it is time to close.
    bool TakeEvents(engine::World& world);
    void MeasureSize();

    GlWindow _window;
    engine::Vec2 _size{1};
    int _targetFrameRate = 60;
};

}  // namespace desktop
