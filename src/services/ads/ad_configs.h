#pragma once

#include "backend/records/ad_config_data.h"

namespace DrennicSDK {

/// The backend's settings for ads, under what the remote configuration says of them.
class AdConfigs {
public:
    static const DataModels::AdConfigData& ADConfigData() { return Shared()._adConfigData; }
    static const DataModels::InterstitialLogic& interLogic() {
        return Shared()._adConfigData.interstitial_logic;
    }
    static const std::vector<DataModels::NetworkId>& NetworkIds() {
        return Shared()._adConfigData.network_ids;
    }
    static Event<>& OnAdConfigLoaded() { return Shared().OnAdConfigLoaded; }

    /// `adData` is an `AdConfigData` in JSON. An empty or faulty text leaves the earlier one in force.
    static void SetAdConfigs(std::string_view adData);

private:
    struct State {
        Event<> OnAdConfigLoaded;
        DataModels::AdConfigData _adConfigData;
    };
    static State& Shared() { return SystemOf<State>(); }
};

}  // namespace DrennicSDK
