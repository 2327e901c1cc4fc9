/*
 * Loads data assets and plain texts through `Assets`. The single member of a data asset's JSON
 * object names the class to create, and its value fills the fields of the new object.
 */
#include "engine/assets/data_asset.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"

namespace engine {

std::shared_ptr<DataAsset> DataAsset::Load(Assets& assets, std::string_view resourcePath) {
    const std::string file = FileOf(resourcePath);
    const std::string text = assets.ReadFile(file);
    return ReadingAt(file, [&] {
        const auto json = ParseJson(text);
        const JsonValue root(*json);
        // Checked before the name is taken, since an empty object has none and a second member
        // would leave the class ambiguous.
        if (root.MemberCount() != 1) throw ContentError("expected one member, named for the asset's type");
        const std::string& type = root.MemberName(0);
        // Looks up the factory that `Register` added under this name and calls it at once, which
        // gives an object with default values for the fields to overwrite.
        std::shared_ptr<DataAsset> asset = Registry<DataAsset>::Find(type)();
        ReadingAt(type, [&] { Fields::Read(*root.Member(type), *asset); });
        return asset;
    });
}

std::string DataAsset::FileOf(std::string_view resourcePath) {
    return fmt::format("data/{}.json", resourcePath);
}

std::shared_ptr<TextAsset> TextAsset::Load(Assets& assets, std::string_view file) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = assets.ReadFile(file);
    return asset;
}

}  // namespace engine
