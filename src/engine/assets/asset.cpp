/*
 * Finds content files by name, in memory first and then in the folders in order, and keeps loaded
 * assets so that later requests for the same type and name get the same object. An asset is
 * entered in the cache before its loader runs, because loaders are handed this object and may ask
 * it for further assets. That entry tells a circle of references from a finished asset.
 */
#include "engine/assets/asset.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/core.h>

namespace engine {

Assets::Assets(std::vector<std::string> folders) : _folders(std::move(folders)) {}

bool Assets::HasFile(std::string_view file) const {
    return _memoryFiles.contains(file) || !FindOnDisk(file).empty();
}

// Looks on disk only: for a file that exists just in memory this throws, although `HasFile`
// returns true.
std::string Assets::PathOf(std::string_view file) const {
    std::string path = FindOnDisk(file);
    if (path.empty()) throw ContentError(fmt::format("{} is missing from the assets folder", file));
    return path;
}

std::string Assets::ReadFile(std::string_view file) const {
    if (const auto found = _memoryFiles.find(file); found != _memoryFiles.end()) return found->second;

    const std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{} cannot be read", file));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::NamesIn(std::string_view folder, std::string_view extension) const {
    namespace fs = std::filesystem;
    // The set sorts the names and merges those that several folders have. Files in memory are not
    // listed.
    std::set<std::string> names;
    for (const std::string& root : _folders) {
        const fs::path top = fs::path(root) / folder;
        std::error_code isMissing;
        // With the error code, a folder that does not exist gives an empty range instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, isMissing))
            if (entry.path().extension() == extension)
                names.insert(entry.path().lexically_relative(top).replace_extension());
    }
    return {names.begin(), names.end()};
}

void Assets::AddFile(std::string file, std::string bytes) {
    // Replaces earlier bytes of the same name, but an asset already loaded from them stays in the
    // cache as it is.
    _memoryFiles.insert_or_assign(std::move(file), std::move(bytes));
}

Asset& Assets::LoadOnce(std::type_index type, std::string_view name, Loader load) {
    auto& ofType = _loaded[type];
    if (const auto found = ofType.find(name); found != ofType.end()) {
        // Still null, so its loader is running further up the call stack.
        if (!found->second) throw ContentError(fmt::format("the asset \"{}\" refers to itself", name));
        return *found->second;
    }

    // The empty entry marks the asset as being loaded.
    std::shared_ptr<Asset>& entry = ofType[std::string(name)];
    try {
        // The loader may come back here for other assets and grow these maps. References to
        // elements of an unordered map survive that, where iterators might not.
        entry = load(*this, name);
    } catch (...) {
        // If the empty entry stayed, the next request would report a circle instead of trying
        // again.
        ofType.erase(std::string(name));
        throw;
    }
    return *entry;
}

std::string Assets::FindOnDisk(std::string_view file) const {
    for (const std::string& folder : _folders) {
        std::string path = fmt::format("{}/{}", folder, file);
        if (std::error_code error; std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

}  // namespace engine
