#pragma once

#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace desktop {

/// The random UUID stored under `key`, made on first use. It says nothing about the player's hardware.
std::string InstallationId(engine::Preferences& preferences, std::string_view key);

}  // namespace desktop
