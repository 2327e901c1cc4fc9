/*
 * Builds the kinds of record that the backend receives and lists their fields for writing. Most
 * factories go through Filled, which makes an empty record and fills its common part for the
 * current session; the caller then sets what is special to the kind. Sessions and opens take their
 * own path, because they deal with a session id of their own. Each full record lists the common
 * fields first, while the small payloads for logs, frame rates and crashes list just their own.
 */
#include "backend/records/records.h"

#include "backend/drennic_base.h"
#include "backend/progression/progression_tracker.h"
#include "backend/text_conversion.h"
#include "backend/utilities.h"
#include "engine/assets/fields.h"
#include "engine/platform/device.h"

namespace DrennicSDK::DataModels {
namespace {

// The record is constructed before it is filled, so whatever its constructor reads, such as the
// level or the battery, is taken at this moment too.
template <class Record>
Record Filled() {
    Record record;
    record.FillForCurrentSession();
    return record;
}

const char* BatteryStatusText(BatteryStatus status) {
    switch (status) {
        case BatteryStatus::Charging: return "Charging";
        case BatteryStatus::Discharging: return "Discharging";
        case BatteryStatus::NotCharging: return "NotCharging";
        case BatteryStatus::Full: return "Full";
        // Takes in the unknown status and any value that has no case above, so the text is never
        // null.
        default: return "Unknown";
    }
}

}  // namespace

void InitData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("is_first_open", is_first_open);
}

// The caller names the session id, while FillForSession takes the session's number from the
// current session. The two flags are not touched by the filling, so their place before it does not
// matter.
void OpenData::CreateOpenData(std::int64_t sessionID, const InitResponse& initResponse,
                              const UserResponse& userResponse) {
    is_first_open = userResponse.is_first_open;
    update_ab = initResponse.update_ab;
    FillForSession(sessionID);
}

void OpenData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("is_first_open", is_first_open);
    fields("update_ab", update_ab);
}

SessionData SessionData::CreateSessionData() {
    SessionData session;
    session.start_time = Utilities::Timestamp();
    // The start time doubles as the session's id.
    session.CreateBaseData(session.start_time);
    // CreateBaseData leaves the number unset. It is asked for directly here and not read from the
    // current session, as other records do, because this record is itself the session being made.
    session.session_num = DrennicBase::SessionNumber();
    return session;
}

// Both times are in milliseconds and the duration is in seconds: from 1000 to 13540 is 12540 ms,
// or 12.54 s, which is then rounded to a tenth. start_time must be set before this call.
void SessionData::AssignEndTimeAndDuration(std::int64_t endTime) {
    end_time = endTime;
    duration = RoundToTenth(static_cast<float>(endTime - start_time) * 0.001f);
}

void SessionData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("start_time", start_time);
    fields("end_time", end_time);
    fields("duration", duration);
}

// The level's name is read once, on construction, so a record made before the player advances
// keeps the old level.
LevelRecord::LevelRecord() : level(ProgressionTracker::GetPlayerLevel()) {}

// Fills the common fields and the level; the type, try count, duration and custom data are left to
// the caller.
ProgressionData ProgressionData::CreateProgressionData() {
    return Filled<ProgressionData>();
}

void ProgressionData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("type", type);
    fields("level", level);
    fields("level_try_count", level_try_count);
    fields("level_duration", level_duration);
    fields("custom_data", custom_data);
}

EventData EventData::CreateEventData() {
    return Filled<EventData>();
}

void EventData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("type", type);
    fields("level", level);
    fields("custom_data", custom_data);
}

RevenueData RevenueData::CreateRevenueData() {
    return Filled<RevenueData>();
}

void RevenueData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("type", type);
    fields("level", level);
    fields("rev_data", rev_data);
    fields("custom_data", custom_data);
}

TransactionData TransactionData::CreateTransactionData(std::string_view type, std::int64_t amount,
                                                       std::int64_t final_amount, std::string_view source) {
    // Filling comes first and the arguments after it, so the caller gets a finished record and has
    // nothing left to set.
    auto record = Filled<TransactionData>();
    record.type = type;
    record.amount = amount;
    record.final_amount = final_amount;
    record.source = source;
    return record;
}

void TransactionData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("type", type);
    fields("amount", amount);
    fields("final_amount", final_amount);
    fields("source", source);
    fields("level", level);
}

template <class T>
MonitoringData<T>::MonitoringData() {
    const BatteryInfo battery = Service<Device>().Battery();
    // Turns a fraction into whole percent. The cast drops the rest instead of rounding, so 0.876
    // gives 87.
    battery_level = static_cast<int>(battery.level * 100);
    battery_status = BatteryStatusText(battery.status);
}

template <class T>
MonitoringData<T> MonitoringData<T>::CreateMonitoringData() {
    // Inside the template, the bare name means this very MonitoringData<T>.
    return Filled<MonitoringData>();
}

template <class T>
void MonitoringData<T>::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("type", type);
    fields("battery_level", battery_level);
    fields("battery_status", battery_status);
    fields("lowPowerModeEnabled", lowPowerModeEnabled);
    fields("level", level);
    fields("log_data", log_data);
}

// The member templates are defined in this file, so other files can link only against the versions
// instantiated here. Another payload type needs a line of its own.
template struct MonitoringData<std::string>;

// Written as a JSON object by itself: MonitoringSystem turns the payload into text before handing
// it on, so it carries no common fields.
void LogData::ListFields(Fields& fields) {
    fields("log_string", log_string);
    fields("stack_trace", stack_trace);
}

void FPSData::ListFields(Fields& fields) {
    fields("fps", fps);
}

void CrashReportData::ListFields(Fields& fields) {
    fields("time", time);
    fields("text", text);
}

}  // namespace DrennicSDK::DataModels

// MmpData does not belong to the DataModels namespace, so its definition stands after the end of
// that namespace.
void MmpData::ListFields(Fields& fields) {
    BaseData::ListFields(fields);
    fields("mmp_user_id", mmp_user_id);
}
