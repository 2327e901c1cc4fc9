#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/records/responses.h"

namespace DrennicSDK::DataModels {

/// The fields that open every record sent to the backend. Their names and order are the wire format.
struct BaseData {
    std::string platform = "android";
    std::string environment;
    /// Milliseconds since 1970 UTC, like every other moment in a record.
    std::int64_t creation_date = 0;
    std::int64_t session_id = 0;
    std::int64_t session_num = 0;
    double real_time_since_start_up = 0;
    std::string user_id;
    bool is_debug = false;
    std::string idfa;
    std::string idfv;
    std::string ab_test_id;
    std::string user_tag = "NO_TAG";
    std::vector<std::string> user_labels;
    std::string country_code;
    std::string bundle_id;
    std::string app_version;
    std::string build_no = "-1";
    std::string device_model;
    std::string os_version;
    std::string sdk_version;
    std::string engine_version;
    std::string lang;
    std::string timezone_offset;
    std::string connection_type;
    std::string consent_status;
    std::int64_t order = 0;
    std::string api;

    BaseData();

    /// Fills in all but `session_num`, and so uses up one number of the installation's record counter.
    void CreateBaseData(std::int64_t sessionID);
    /// Fills the record as one of the current session.
    void FillForCurrentSession();
    void SetResponseData(const InitResponse& responseData, const UserResponse& userResponse);
    void SetUserData(const UserResponse& userResponse) { user_id = userResponse.user_id; }
    void TrySetIdfaAndBuildNo();

    void ListFields(Fields& fields);

protected:
    /// Fills the record, and gives it the current session's number.
    void FillForSession(std::int64_t sessionID);
};

}  // namespace DrennicSDK::DataModels
