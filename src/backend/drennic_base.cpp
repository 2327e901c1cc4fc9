/*
 * Builds the SDK's records and hands them to RequestQueueSystem; nothing here posts to the backend
 * itself. Overloads that take a bag turn it into JSON text and call the overload that takes text,
 * so each kind of record is filled in one place. Level reports also pass through
 * ProgressionTracker, which holds the last event, the try count and the level's duration, and so
 * decides whether a report is accepted.
 */
#include "backend/drennic_base.h"

#include "backend/bridge/drennic_android_plugin.h"
#include "backend/bridge/drennic_logger.h"
#include "backend/drennic_settings_so.h"
#include "backend/progression/monitoring_system.h"
#include "backend/progression/progression_tracker.h"
#include "backend/transport/request_queue_system.h"
#include "backend/utilities.h"

namespace DrennicSDK {
namespace {

using enum DrennicRequest::RequestType;
using Utilities::BuildCustomJson;

// After a Start, a second Start is refused; after a Complete or Fail, only a Start is let through.
// With no earlier event, whatever comes is in turn. So Start, Start, Complete, Fail yields one
// Start and one Complete.
bool IsInTurn(LevelEvent event, LevelEvent last) {
    if (last == LevelEvent::Start) return event != LevelEvent::Start;
    if (last == LevelEvent::Fail || last == LevelEvent::Complete) return event == LevelEvent::Start;
    return true;
}

ProgressionData StartLevel() {
    // Raised before it is copied below, so the record counts the attempt that is now starting.
    ProgressionTracker::IncrementLevelTryCount();
    ProgressionTracker::StartLevelDurationRecord();
    auto record = ProgressionData::CreateProgressionData();
    record.type = "start";
    record.level_try_count = ProgressionTracker::CurrentLevelTryCount();
    return record;
}

ProgressionData EndLevel(LevelEvent eventType) {
    if (eventType != LevelEvent::Complete && eventType != LevelEvent::Fail)
        throw std::out_of_range("eventType");
    // Made first, so that it names the level that has ended and not the next one.
    auto record = ProgressionData::CreateProgressionData();
    record.type = eventType == LevelEvent::Complete ? "complete" : "fail";
    record.level_try_count = ProgressionTracker::CurrentLevelTryCount();
    // The clock must stop before the duration is read below.
    ProgressionTracker::StopLevelDurationRecord();
    if (eventType == LevelEvent::Complete) ProgressionTracker::IncrementPlayerLevel();
    // Takes the duration and leaves 0 behind, so the next level doesn't begin with this one's
    // time.
    record.level_duration = std::exchange(ProgressionTracker::Shared().CurrentLevelDuration, 0);
    return record;
}

}  // namespace

const std::string& DrennicBase::AppID() {
    return DrennicSettingsSO::Get().AppID;
}

const std::string& DrennicBase::AppSecret() {
    return DrennicSettingsSO::Get().AppSecret;
}

const std::string& DrennicBase::Host() {
    return DrennicSettingsSO::Get().Host;
}

// Call this only for a record that will be sent: a number that is read and then dropped leaves a
// gap in the order.
std::int64_t DrennicBase::Order() {
    return Utilities::AdvanceCounter("DRENNIC_ORDER", 1);
}

std::int64_t DrennicBase::SessionNumber() {
    return Utilities::AdvanceCounter("DRENNIC_SESSION_NUM", 0);
}

SessionData& DrennicBase::CurrentSession() {
    std::optional<SessionData>& session = Shared().currentSession;
    // The session is made on first use. The reference points into the shared state, so after focus
    // returns it shows the new session and not the one it was taken for.
    if (!session) session = SessionData::CreateSessionData();
    return *session;
}

void DrennicBase::Event(std::string_view type, const CustomData& customData) {
    Event(type, BuildCustomJson(customData));
}

void DrennicBase::Event(std::string_view type, std::string_view jsonData) {
    auto record = EventData::CreateEventData();
    record.type = type;
    record.custom_data = jsonData;
    RequestQueueSystem::AddToQueue({EVENT, record});
}

void DrennicBase::RevenueEvent(std::string_view type, const CustomData& revData,
                               const CustomData& customData) {
    RevenueEvent(type, revData, BuildCustomJson(customData));
}

void DrennicBase::RevenueEvent(std::string_view type, const CustomData& revData,
                               std::string_view customData) {
    auto record = RevenueData::CreateRevenueData();
    record.type = type;
    record.rev_data = BuildCustomJson(revData);
    record.custom_data = customData;
    RequestQueueSystem::AddToQueue({REVENUE, record});
}

void DrennicBase::AdImpressionEvent(const CustomData& revData, const CustomData& customData) {
    AdImpressionEvent(revData, BuildCustomJson(customData));
}

void DrennicBase::AdImpressionEvent(const CustomData& revData, std::string_view customData) {
    // An ad impression is a revenue record with a fixed type, and so shares its queueing.
    RevenueEvent("ad_impression", revData, customData);
}

void DrennicBase::MonitoringData(std::string_view type, const CustomData& customData) {
    MonitoringData(type, BuildCustomJson(customData));
}

void DrennicBase::MonitoringData(std::string_view type, std::string_view jsonData) {
    auto record = DataModels::MonitoringData<std::string>::CreateMonitoringData();
    record.type = type;
    record.log_data = jsonData;
    RequestQueueSystem::AddToQueue({MONITORING, record});
}

void DrennicBase::Transaction(std::string_view type, std::int64_t amount, std::int64_t final_amount,
                              std::string_view source) {
    RequestQueueSystem::AddToQueue(
        {TRANSACTION, TransactionData::CreateTransactionData(type, amount, final_amount, source)});
}

void DrennicBase::MmpEvent(std::string_view mmpUserId) {
    MmpData record;
    record.FillForCurrentSession();
    record.mmp_user_id = mmpUserId;
    RequestQueueSystem::AddToQueue({MMP, record});
}

void DrennicBase::HandleProgressionData(LevelEvent eventType, const std::optional<CustomData>& customData) {
    ProgressionTracker::State& tracker = ProgressionTracker::Shared();
    // Out-of-turn reports are dropped without an error. Drennic::SendProgressionData still calls
    // HandleMonitoringData afterwards, so a refused Start also restarts the frame-rate sampling.
    if (!IsInTurn(eventType, tracker.LastPostedProgressionEvent)) return;
    tracker.LastPostedProgressionEvent = eventType;
    // An end with no level playing sends no record, but it has already been noted as the last
    // event. A Complete that arrives first in a new world is swallowed here, and a Fail right
    // after it is then out of turn.
    if (eventType != LevelEvent::Start && !tracker.IsLevelPlaying) return;

    ProgressionData record = eventType == LevelEvent::Start ? StartLevel() : EndLevel(eventType);
    // Without a bag, custom_data keeps what CreateProgressionData gave it.
    if (customData) record.custom_data = BuildCustomJson(*customData);
    DrennicLogger::PrintProgressionData(record);
    RequestQueueSystem::AddToQueue({PROGRESSION, record});
}

void DrennicBase::HandleMonitoringData(LevelEvent eventType) {
    // None is neither a start nor an end; without this check it would fall into the branch that
    // reports a level's average.
    if (eventType == LevelEvent::None) throw std::out_of_range("eventType");
    if (eventType == LevelEvent::Start) {
        // Cleared before sampling starts, so that frames from the level before don't count towards
        // this one's average.
        MonitoringSystem::ResetSystem();
        MonitoringSystem::StartFPSCheckSystem();
    } else {
        MonitoringSystem::ReportLowAverageFPSIfNeeded();
    }
}

void DrennicBase::ShowConsentDialog(const ComplianceContent& content) {
    // Does nothing without a controller, so a caller that waits for the answer must check
    // HasController first, as AskForConsent does.
    DrennicAndroidPlugin::ShowConsentPopUp(content.header, content.content, content.tos_text, content.pp_text,
                                           content.ok_text);
}

}  // namespace DrennicSDK
