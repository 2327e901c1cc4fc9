#include "services/ads/ad_configs.h"

#include "backend/remote_configs.h"
#include "engine/core/log.h"

namespace DrennicSDK {
namespace {

/// A remote value of false or 0 cannot be told from a missing one, and so overrides nothing.
template <class T>
void Override(T& setting, std::string_view key) {
    if (const T remote = RemoteConfigs::Get<T>(key); remote != T{}) setting = remote;
}

}  // namespace

void AdConfigs::SetAdConfigs(std::string_view adData) {
    DataModels::AdConfigData& data = Shared()._adConfigData;
    if (!adData.empty()) {
        DataModels::AdConfigData parsed;
        if (std::string problem; TryFromJson(adData, parsed, &problem))
            data = std::move(parsed);
        else
            Log::Error("the settings for ads cannot be read: " + problem);
    }
    Override(data.interstitial_logic.is_first_level_on, "is_first_level_on");
    Override(data.interstitial_logic.time_interval, "time_interval");
    Override(data.interstitial_logic.level_frequency, "level_frequency");
    Shared().OnAdConfigLoaded();
}

}  // namespace DrennicSDK
