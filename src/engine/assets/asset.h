#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

/// Content that is missing or malformed. The frame loop lets it through, so it ends the program.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Assets;

/// Something that content refers to by name, loaded once and kept as long as the world. An asset class has
///
///     static std::shared_ptr<T> Load(Assets& assets, std::string_view name);
///
/// which throws `ContentError` when it fails. That is all it takes to be the type of a field (`const T*`).
class Asset {
public:
    virtual ~Asset() = default;
};

/// The loaded assets, and the folders they come from.
class Assets {
public:
    /// A file is taken from the first folder that has it.
    explicit Assets(std::vector<std::string> folders);

    template <class T>
    T& Load(std::string_view name) {
        // Derived classes that share a `Load` share its results.
        using Loaded = typename decltype(T::Load(*this, name))::element_type;
        Asset& asset = LoadOnce(typeid(Loaded), name, [](Assets& assets, std::string_view assetName) {
            return std::shared_ptr<Asset>(T::Load(assets, assetName));
        });
        if (auto* typed = dynamic_cast<T*>(&asset)) return *typed;
        throw ContentError("the asset \"" + std::string(name) + "\" is of another type");
    }

    /// `file` is relative to the asset folders, such as "models/props/money.glb".
    bool HasFile(std::string_view file) const;
    std::string PathOf(std::string_view file) const;
    std::string ReadFile(std::string_view file) const;
    /// The names of the assets in a folder and below it, sorted: "props/money" for "models" and ".glb".
    std::vector<std::string> NamesIn(std::string_view folder, std::string_view extension) const;

    /// Adds a file that exists in memory only and hides one of the same name.
    void AddFile(std::string file, std::string bytes);

private:
    using Loader = std::shared_ptr<Asset> (*)(Assets&, std::string_view);

    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    Asset& LoadOnce(std::type_index type, std::string_view name, Loader load);
    std::string FindOnDisk(std::string_view file) const;

    std::vector<std::string> _folders;
    ByName<std::string> _memoryFiles;
    std::unordered_map<std::type_index, ByName<std::shared_ptr<Asset>>> _loaded;
};

}  // namespace engine
