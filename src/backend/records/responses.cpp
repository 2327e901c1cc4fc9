#include "backend/records/responses.h"

#include "engine/assets/fields.h"

// The backend may send null for whatever it has nothing to say about.

void ComplianceContent::ListFields(Fields& fields) {
    fields.Optional("header", header);
    fields.Optional("content", content);
    fields.Optional("tos_text", tos_text);
    fields.Optional("pp_text", pp_text);
    fields.Optional("tos_url", tos_url);
    fields.Optional("pp_url", pp_url);
    fields.Optional("ok_text", ok_text);
}

namespace DrennicSDK::DataModels {

void UserResponse::ListFields(Fields& fields) {
    fields.Optional("user_id", user_id, kMaxKeptTextBytes);
    fields.Optional("compliance_content", compliance_content);
    fields.Optional("country_code", country_code, kMaxKeptTextBytes);
    fields.Optional("is_first_open", is_first_open);
}

void RemoteConfigData::ListFields(Fields& fields) {
    fields.Optional("key", key);
    fields.Optional("value", value);
}

void InitResponse::ListFields(Fields& fields) {
    fields.Optional("configs", configs);
    fields.Optional("user_tag", user_tag, kMaxKeptTextBytes);
    fields.Optional("ab_test_id", ab_test_id, kMaxKeptTextBytes);
    fields.Optional("update_ab", update_ab);
    fields.Optional("is_debug", is_debug);
}

void GeoData::ListFields(Fields& fields) {
    fields.Optional("country", country);
    fields.Optional("region", region);
    fields.Optional("city", city);
    fields.Optional("timezone", timezone);
    fields.Optional("eu", eu);
}

}  // namespace DrennicSDK::DataModels
