#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/drennic_request.h"

namespace DrennicSDK::Utilities {

/// Milliseconds since 1970-01-01 UTC.
std::int64_t Timestamp();
bool IsConnected();
/// "cellular", "wifi" or "notReachable".
std::string_view ConnectionType();
/// The backend's two letters for an ISO 639 language code; "EN" for a language that it does not know.
std::string_view GetISOCODE(std::string_view language);
std::string ToLowerString(DataModels::DrennicRequest::RequestType type);

/// Gives the number stored under `key`, or `first`, and stores the next one.
int AdvanceCounter(std::string_view key, int first);

/// The SDK leaves the game's time alone.
inline void PauseGame() {}
inline void ResumeGame() {}

// Files in the data folder. The game must not suffer for them, so failures are returned and never thrown.

bool SaveToFile(std::string_view name, std::string_view text);
std::optional<std::string> ReadFromFile(std::string_view name);
bool IsFileExists(std::string_view name);
bool DeleteFile(std::string_view name);

/// Sends the event "json_convert_error".
void ReportJsonConvertError(std::string_view message);

/// False when there is no such file, or when it cannot be read as a `T`, which is reported to the backend.
template <class T>
bool TryJsonConvertByFileName(std::string_view name, T& object) {
    object = {};
    if (!IsFileExists(name)) return false;
    const std::optional<std::string> text = ReadFromFile(name);
    std::string problem = "cannot read " + std::string(name);
    if (text && TryFromJson(*text, object, &problem)) return true;
    ReportJsonConvertError(problem);
    return false;
}

template <class T>
struct Wrapper {
    std::vector<T> dataArray;

    void ListFields(Fields& fields) { fields.Optional("dataArray", dataArray); }
};

/// Reads a JSON list; throws std::invalid_argument for any other text.
template <class T>
std::vector<T> FromJsonArray(std::string_view json) {
    Wrapper<T> wrapper;
    if (std::string problem; !TryFromJson(R"({"dataArray":)" + std::string(json) + '}', wrapper, &problem))
        throw std::invalid_argument(problem);
    return wrapper.dataArray;
}

/// Unlike `FromJsonArray`, this keeps the wrapping object: {"dataArray":[...]}
template <class T>
std::string ToJsonArray(std::vector<T> array) {
    return ToJson(Wrapper<T>{std::move(array)});
}

}  // namespace DrennicSDK::Utilities
