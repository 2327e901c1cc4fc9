#pragma once

#include <string>

namespace app {

/// The chosen folder, or else the nearest "assets" beside or above the program. Throws std::runtime_error
/// when it is not there.
std::string FindAssetFolder(const std::string& chosen);

/// The chosen folder, or else the game's own under the user's XDG data folder.
std::string FindDataFolder(const std::string& chosen);

}  // namespace app
