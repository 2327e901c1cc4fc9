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
    const std::string asNumber = std::to_string(preferences.GetInt(key));
    preferences.SetString(key + "_damaged", std::string(preferences.GetString(key, asNumber)));
    Log::Error(fmt::format("The saved {} is damaged and has been set aside: {}", key, problem));
}

}  // namespace SaveSystem
