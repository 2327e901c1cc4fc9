#pragma once

#include <string>
#include <vector>

#include "framework/prelude.h"

namespace engine {
class Fields;
}

/// The texts and links of the consent dialog.
struct ComplianceContent {
    std::string header;
    std::string content;
    std::string tos_text;
    std::string pp_text;
    std::string tos_url;
    std::string pp_url;
    std::string ok_text;

    void ListFields(Fields& fields);
};

namespace DrennicSDK::DataModels {

/// The longest id, tag or country code that the game takes from the backend. Each record carries them, so a
/// response with a longer one is refused.
inline constexpr std::size_t kMaxKeptTextBytes = 256;

struct UserResponse {
    std::string user_id;
    ComplianceContent compliance_content;
    std::string country_code;
    bool is_first_open = false;

    void ListFields(Fields& fields);
};

struct RemoteConfigData {
    std::string key;
    /// A plain number or switch, or a whole JSON object.
    std::string value;

    void ListFields(Fields& fields);
};

struct InitResponse {
    std::vector<RemoteConfigData> configs;
    std::string user_tag = "NO_TAG";
    std::string ab_test_id;
    bool update_ab = false;
    bool is_debug = false;

    void ListFields(Fields& fields);
};

struct GeoData {
    std::string country;
    std::string region;
    std::string city;
    std::string timezone;
    std::string eu;

    void ListFields(Fields& fields);
};

}  // namespace DrennicSDK::DataModels
