#pragma once

#include <string>

#include "engine/world.h"

namespace engine {
class DataFolder;
class Screen;
}  // namespace engine

namespace desktop {

/// A world with the desktop's devices: the saved game, sound, the network and the machine itself.
class DesktopWorld final : public engine::World {
public:
    /// The data folder and the screen must outlive it.
    DesktopWorld(const std::string& assetFolder, engine::DataFolder& dataFolder, engine::Screen& screen);

    /// Ends the game as a phone does when the player leaves: reports a loss of focus, gives the posts in
    /// flight a moment, and stores what that has changed.
    void Leave();
};

}  // namespace desktop
