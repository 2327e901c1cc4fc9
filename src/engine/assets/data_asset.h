#pragma once

#include "engine/assets/registry.h"
#include "engine/core/services.h"

namespace engine {

class Fields;

/// Settings that stand in a file of their own, "data/<resource path>.json": {"<class name>": {fields}}.
class DataAsset : public Asset {
public:
    static std::shared_ptr<DataAsset> Load(Assets& assets, std::string_view resourcePath);
    static std::string FileOf(std::string_view resourcePath);

    template <class T>
    static bool Register(const char* name) {
        return Registry<DataAsset>::Add(name,
                                        []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); });
    }

    virtual void ListFields(Fields&) {}
};

/// The contents of a file, named by its path in the assets folder.
struct TextAsset : Asset {
    static std::shared_ptr<TextAsset> Load(Assets& assets, std::string_view file);

    std::string text;
};

template <class T>
T& LoadAsset(std::string_view name) {
    return Service<Assets>().Load<T>(name);
}

/// Null when there is no such data asset.
template <class T>
T* FindDataAsset(std::string_view resourcePath) {
    return Service<Assets>().HasFile(DataAsset::FileOf(resourcePath)) ? &LoadAsset<T>(resourcePath) : nullptr;
}

}  // namespace engine
