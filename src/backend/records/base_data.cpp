/*
 * Fills the fields that the backend's records have in common. CreateBaseData gathers them from the
 * SDK's shared state, the device, the clock and the Android plug-in; FillForSession adds the
 * session's number, and FillForCurrentSession also chooses the session id. The values are a
 * snapshot taken at the time of the call, so a record does not follow later changes. ListFields
 * then gives the fields their names and order for writing.
 */
#include "backend/records/base_data.h"

#include <fmt/core.h>

#include "backend/bridge/drennic_android_plugin.h"
#include "backend/drennic_base.h"
#include "backend/text_conversion.h"
#include "backend/utilities.h"
#include "engine/assets/fields.h"
#include "engine/platform/device.h"
#include "engine/time/time.h"

namespace DrennicSDK::DataModels {
namespace {

std::string EnvironmentText() {
    return ToLowerCase(NameOf(DrennicBase::Shared().Environment));
}

// Writes a signed span as hours, minutes and seconds: 19800 gives "05:30:00" and -12600 gives
// "-03:30:00".
std::string TimeSpanText(int seconds) {
    // The sign is written once in front, so the parts are worked out from the absolute value;
    // otherwise each of them could carry its own minus.
    const int length = std::abs(seconds);
    return fmt::format("{}{:02}:{:02}:{:02}", seconds < 0 ? "-" : "", length / 3600, length / 60 % 60,
                       length % 60);
}

}  // namespace

// Set on construction, so that even a record which is never filled names its environment.
BaseData::BaseData() : environment(EnvironmentText()) {}

void BaseData::CreateBaseData(std::int64_t sessionID) {
    const DrennicBase::State& sdk = DrennicBase::Shared();
    const Device& device = Service<Device>();
    const DeviceInfo& info = device.Info();

    creation_date = Utilities::Timestamp();
    session_id = sessionID;
    // Needs both responses. Until both are there, a fresh record keeps an empty user id, test id
    // and country, and the tag "NO_TAG".
    if (sdk._initResponse && sdk._userResponse) SetResponseData(*sdk._initResponse, *sdk._userResponse);
    TrySetIdfaAndBuildNo();
    idfv = info.uniqueId;
    os_version = info.operatingSystem;
    bundle_id = info.bundleId;
    app_version = info.appVersion;
    sdk_version = DrennicBase::drennicSdkVersion;
    engine_version = info.engineVersion;
    device_model = info.model;
    lang = Utilities::GetISOCODE(info.language);
    real_time_since_start_up = Time::RealNow();
    environment = EnvironmentText();
    connection_type = Utilities::ConnectionType();
    api = DrennicBase::drennicApiVersion;
    // When the device gives no offset the field is left alone, which in a new record means empty
    // rather than "00:00:00".
    if (const std::optional<int> offset = device.UtcOffsetSeconds()) timezone_offset = TimeSpanText(*offset);
    // Taken anew on each call, so filling the same record twice draws two numbers.
    order = DrennicBase::Order();
    consent_status = sdk.ConsentStatus;
}

void BaseData::FillForCurrentSession() {
    FillForSession(DrennicBase::CurrentSession().GetSessionID());
}

void BaseData::FillForSession(std::int64_t sessionID) {
    CreateBaseData(sessionID);
    // The number comes from the current session even when the caller passes the id of another one.
    // It is set here because CreateBaseData leaves it out.
    session_num = DrennicBase::CurrentSession().session_num;
}

// Splits the work by source: the test, tag and debug flag come from the init response, the country
// and user id from the user response.
void BaseData::SetResponseData(const InitResponse& responseData, const UserResponse& userResponse) {
    ab_test_id = responseData.ab_test_id;
    user_tag = responseData.user_tag;
    is_debug = responseData.is_debug;
    country_code = userResponse.country_code;
    SetUserData(userResponse);
}

void BaseData::TrySetIdfaAndBuildNo() {
    idfa = DrennicAndroidPlugin::IDFA();
    build_no = DrennicAndroidPlugin::BuildNo();
}

// The records built on this one call it before they list their own fields, so these come first. A
// field added to the struct is written only once it is listed here too.
void BaseData::ListFields(Fields& fields) {
    fields("platform", platform);
    fields("environment", environment);
    fields("creation_date", creation_date);
    fields("session_id", session_id);
    fields("session_num", session_num);
    fields("real_time_since_start_up", real_time_since_start_up);
    fields("user_id", user_id);
    fields("is_debug", is_debug);
    fields("idfa", idfa);
    fields("idfv", idfv);
    fields("ab_test_id", ab_test_id);
    fields("user_tag", user_tag);
    fields("user_labels", user_labels);
    fields("country_code", country_code);
    fields("bundle_id", bundle_id);
    fields("app_version", app_version);
    fields("build_no", build_no);
    fields("device_model", device_model);
    fields("os_version", os_version);
    fields("sdk_version", sdk_version);
    fields("engine_version", engine_version);
    fields("lang", lang);
    fields("timezone_offset", timezone_offset);
    fields("connection_type", connection_type);
    fields("consent_status", consent_status);
    fields("order", order);
    fields("api", api);
}

}  // namespace DrennicSDK::DataModels
