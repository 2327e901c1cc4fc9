#include "framework/save/data_model.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace SaveSystem {

std::string KeyOf(const std::type_info& record, std::initializer_list<std::string_view> keywords) {
    std::string key = SimpleTypeName(record);
    for (const std::string_view keyword : keywords) key.append("_").append(keyword);
    return key;
}

void SetAsideDamaged(const std::string& key, std::string_view problem) {
    auto& preferences = Service<Preferences>();
    const std::string aside = key + "_damaged";
    // The first copy holds what the player had; a later one would hold what the game wrote since.
    if (preferences.HasKey(aside)) {
        Log::Error(
            fmt::format("The saved {} is damaged again, and {} keeps the first: {}", key, aside, problem));
        return;
    }
    preferences.SetString(aside, preferences.GetOriginal(key));
    Log::Error(fmt::format("The saved {} is damaged and has been set aside: {}", key, problem));
}

}  // namespace SaveSystem
