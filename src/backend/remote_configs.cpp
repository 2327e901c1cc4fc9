#include "backend/remote_configs.h"

#include "backend/drennic_base.h"
#include "backend/utilities.h"

namespace DrennicSDK {

void RemoteConfigs::TryGetLocalRemoteContainer() {
    if (InitResponse cached;
        Utilities::TryJsonConvertByFileName(DrennicBase::DRENNIC_REMOTE_DATA_STR, cached))
        Shared().RemoteContainer = std::move(cached);
}

void RemoteConfigs::TrySetLocalRemoteContainer(const InitResponse& response) {
    Utilities::SaveToFile(DrennicBase::DRENNIC_REMOTE_DATA_STR, ToJson(response));
}

void RemoteConfigs::SetRemoteConfigs(const InitResponse& response) {
    Shared().remoteConfigData = response.configs;
    Shared().OnRemoteConfigLoaded();
}

void RemoteConfigs::SetRemoteConfigsFromLocal() {
    State& state = Shared();
    if (state.RemoteContainer) state.remoteConfigData = state.RemoteContainer->configs;
    state.OnRemoteConfigLoaded();
}

const std::string* RemoteConfigs::Find(std::string_view key) {
    for (const RemoteConfigData& entry : Shared().remoteConfigData)
        if (entry.key == key) return &entry.value;
    return nullptr;
}

}  // namespace DrennicSDK
