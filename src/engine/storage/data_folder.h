#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The folder that holds a player's saved game, owned by one running copy of the game at a time. Failures are
/// thrown as std::runtime_error.
class DataFolder {
public:
    /// Creates the folder if need be; fails when another copy of the game holds it. A folder that cannot be
    /// made or written is no failure here: each write to it fails in its turn.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    std::string PathOf(std::string_view name) const;
    std::string PreferencesPath() const { return PathOf("preferences.sqlite"); }

    bool Exists(std::string_view name) const;
    std::string Read(std::string_view name) const;
    /// Replaces the whole file. Whatever happens meanwhile, it holds either the old text or the new one.
    void Write(std::string_view name, std::string_view text);
    void Delete(std::string_view name);

private:
    std::string _path;
    int _lockedFolder = -1;
};

}  // namespace engine
