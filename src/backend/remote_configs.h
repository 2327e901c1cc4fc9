#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/responses.h"
#include "backend/text_conversion.h"
#include "engine/assets/fields.h"
#include "engine/core/event.h"

namespace DrennicSDK {

/// The keys and values that the backend sends at start-up. The last ones to arrive are kept in a file, and
/// serve a start without network. They are final once `Drennic::IsInit`.
class RemoteConfigs {
public:
    struct State {
        Event<> OnRemoteConfigLoaded;
        std::vector<DataModels::RemoteConfigData> remoteConfigData;
        /// What the file held at start-up.
        std::optional<DataModels::InitResponse> RemoteContainer;
    };
    static State& Shared() { return SystemOf<State>(); }

    static void TryGetLocalRemoteContainer();
    static void TrySetLocalRemoteContainer(const DataModels::InitResponse& response);
    static void SetRemoteConfigs(const DataModels::InitResponse& response);
    static void SetRemoteConfigsFromLocal();

    /// A `bool`, `int` or `double`; `defaultValue` when the key is missing or its value is no such thing.
    template <class T>
    static T GetWithDefaultValue(std::string_view key, T defaultValue) {
        const std::string* value = Find(key);
        return value ? ConvertText<T>(*value).value_or(defaultValue) : defaultValue;
    }
    template <class T>
    static T Get(std::string_view key) {
        return GetWithDefaultValue(key, T{});
    }

    /// Reads a JSON value into a new record. False, and a record of defaults, when the key is missing or its
    /// value does not parse as one; then `problem` says which, and is empty for a missing key.
    template <class T>
    static bool Get(std::string_view key, T& jsonClass, std::string* problem = nullptr) {
        jsonClass = T{};
        const std::string* value = Find(key);
        return value && TryFromJson(*value, jsonClass, problem);
    }

private:
    /// The value of the first entry with just that key.
    static const std::string* Find(std::string_view key);
};

}  // namespace DrennicSDK
