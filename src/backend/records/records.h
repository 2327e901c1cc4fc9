#pragma once

#include "backend/records/base_data.h"

namespace DrennicSDK::DataModels {

struct InitData : BaseData {
    bool is_first_open = false;

    void CreateInitData(std::int64_t sessionID) { FillForSession(sessionID); }
    void ListFields(Fields& fields);
};

struct OpenData : BaseData {
    bool is_first_open = true;
    bool update_ab = true;

    void CreateOpenData(std::int64_t sessionID, const InitResponse& initResponse,
                        const UserResponse& userResponse);
    void ListFields(Fields& fields);
};

/// One stretch of play, from a gain of focus to its loss.
struct SessionData : BaseData {
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    /// In seconds, to one decimal.
    double duration = 0;

    static SessionData CreateSessionData();
    void AssignEndTimeAndDuration(std::int64_t endTime);
    std::int64_t GetSessionID() const { return start_time; }
    void ListFields(Fields& fields);
};

/// A record of something that happened in a level; `level` starts as the current level's name.
struct LevelRecord : BaseData {
    std::string type;
    std::string level;

    LevelRecord();
};

struct ProgressionData : LevelRecord {
    int level_try_count = 0;
    double level_duration = 0;
    std::string custom_data;

    static ProgressionData CreateProgressionData();
    void ListFields(Fields& fields);
};

struct EventData : LevelRecord {
    std::string custom_data;

    static EventData CreateEventData();
    void ListFields(Fields& fields);
};

struct RevenueData : LevelRecord {
    std::string rev_data;
    std::string custom_data;

    static RevenueData CreateRevenueData();
    void ListFields(Fields& fields);
};

struct TransactionData : LevelRecord {
    std::int64_t amount = 0;
    std::int64_t final_amount = 0;
    std::string source;

    static TransactionData CreateTransactionData(std::string_view type, std::int64_t amount,
                                                 std::int64_t final_amount, std::string_view source);
    void ListFields(Fields& fields);
};

/// A report on the device's health. The SDK only ever sends it with a JSON text as `log_data`.
template <class T>
struct MonitoringData : LevelRecord {
    /// In percent; -100 when unknown.
    int battery_level = 0;
    std::string battery_status;
    std::string lowPowerModeEnabled;
    T log_data{};

    MonitoringData();
    static MonitoringData CreateMonitoringData();
    void ListFields(Fields& fields);
};

struct LogData {
    std::string log_string;
    std::string stack_trace;

    void ListFields(Fields& fields);
};

struct FPSData {
    double fps = 0;

    void ListFields(Fields& fields);
};

struct CrashReportData {
    std::string time;
    std::string text;

    void ListFields(Fields& fields);
};

}  // namespace DrennicSDK::DataModels

/// Ties the user to their id at the attribution service.
struct MmpData : DrennicSDK::DataModels::BaseData {
    std::string mmp_user_id;

    void ListFields(Fields& fields);
};
