/*
 * Works out where the game reads its content and where it keeps its saves. Both functions put a
 * folder named by the caller first and search only when that text is empty, and both throw
 * std::runtime_error when the search finds nothing.
 */
#include "app/folders.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "app/options.h"

namespace app {
namespace {

namespace fs = std::filesystem;

bool HoldsAssets(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder / "shaders", error);
}

/// Empty unless the variable holds an absolute path, as the XDG rules have it.
fs::path FolderInVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::string FindAssetFolder(const std::string& chosen) {
    if (!chosen.empty()) {
        if (HoldsAssets(chosen)) return chosen;
        throw std::runtime_error(
            fmt::format("the game's assets are not in {}; name their folder with --assets", chosen));
    }
    std::error_code error;
    // For /opt/game/bin/app this tries /opt/game/bin/assets, /opt/game/assets, /opt/assets and
    // then /assets. If the link can't be read the path is empty, so the loop is skipped.
    for (fs::path path = fs::read_symlink("/proc/self/exe", error); path.has_relative_path();) {
        path = path.parent_path();
        if (HoldsAssets(path / "assets")) return path / "assets";
    }
    throw std::runtime_error("the assets folder was not found; name it with --assets");
}

std::string FindDataFolder(const std::string& chosen) {
    // Taken as it stands, without a check that it exists.
    if (!chosen.empty()) return chosen;
    if (const fs::path data = FolderInVariable("XDG_DATA_HOME"); !data.empty()) return data / kProgramName;
    if (const fs::path home = FolderInVariable("HOME"); !home.empty())
        return home / ".local/share" / kProgramName;
    throw std::runtime_error("there is no home folder to save the game in; name a folder with --data-dir");
}

}  // namespace app
