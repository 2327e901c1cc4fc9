/*
 * Runs the SDK from a scene component: its start-up, the game's reports, the plug-in's answers and
 * changes of focus. InitAsync waits for a connection, posts the user request, settles consent,
 * then posts the init and open requests, each step using responses kept in DrennicBase::Shared().
 * Reports go through the static Send functions to DrennicBase, which puts records in the queue
 * that OnAfterFrame works through. The plug-in's answers let the queue go on or end the wait for
 * consent.
 */
#include "backend/drennic.h"

#include "backend/bridge/drennic_android_plugin.h"
#include "backend/bridge/drennic_logger.h"
#include "backend/progression/monitoring_system.h"
#include "backend/progression/progression_tracker.h"
#include "backend/remote_configs.h"
#include "backend/transport/drennic_network.h"
#include "backend/transport/request_queue_system.h"
#include "backend/utilities.h"
#include "engine/core/guard.h"
#include "engine/scene/scene.h"
#include "engine/time/waits.h"

namespace DrennicSDK {
namespace {

/// What outlasts the component.
struct Lifecycle {
    Handle<Drennic> _instance;
    // Set by the first call to Init, even when an empty application id then keeps isInit false for
    // good. Nothing here turns these flags back.
    bool isInitStarted = false;
    bool isInit = false;
    bool isConsentSet = false;
};

}  // namespace

REGISTER_TYPE(Drennic);

Drennic* Drennic::Instance() {
    Handle<Drennic>& instance = SystemOf<Lifecycle>()._instance;
    // The scene is searched only while the handle is empty. Without a component it stays empty, so
    // each CheckInit searches again.
    if (!instance) instance = Scene::Current().Find<Drennic>();
    return instance;
}

bool Drennic::IsInitStarted() {
    return SystemOf<Lifecycle>().isInitStarted;
}

bool Drennic::IsInit() {
    return SystemOf<Lifecycle>().isInit;
}

bool Drennic::IsConsentSet() {
    return SystemOf<Lifecycle>().isConsentSet;
}

void Drennic::SendProgressionData(LevelEvent eventType, const std::optional<CustomData>& customData) {
    if (!CheckInit()) return;
    DrennicBase::HandleProgressionData(eventType, customData);
    DrennicBase::HandleMonitoringData(eventType);
}

void Drennic::SendProgressionData(LevelEvent eventType, std::string_view customProgressionLevel,
                                  const std::optional<CustomData>& customData) {
    if (!CheckInit()) return;
    // Set before the report is made, because the progression record takes its level from the
    // tracker.
    ProgressionTracker::SetPlayerLevel(customProgressionLevel);
    SendProgressionData(eventType, customData);
}

void Drennic::SendCustomEvent(std::string_view type, const CustomData& customData) {
    if (CheckInit()) DrennicBase::Event(type, customData);
}

void Drennic::SendCustomEvent(std::string_view type, std::string_view jsonData) {
    if (CheckInit()) DrennicBase::Event(type, jsonData);
}

void Drennic::SendTransactionEvent(std::string_view type, std::int64_t amount, std::int64_t final_amount,
                                   std::string_view source) {
    if (CheckInit()) DrennicBase::Transaction(type, amount, final_amount, source);
}

Node& Drennic::DrennicInstantiate(const Template& source, Node* parent) {
    return Scene::Current().Instantiate(source, parent);
}

bool Drennic::IsComplianceRequired(const std::optional<UserResponse>& response) {
    // A header holding the word "null" counts as no header, just like an empty one.
    return response && !response->compliance_content.header.empty() &&
           response->compliance_content.header != "null";
}

void Drennic::Init() {
    // The exchange marks the start and tests it in one step, so a second call returns here and
    // can't run a second InitAsync.
    if (std::exchange(SystemOf<Lifecycle>().isInitStarted, true)) return;
    if (!DrennicBase::AppID().empty()) StartRoutine(InitAsync());
}

Routine Drennic::InitAsync() {
    const DrennicNetwork::State& network = DrennicNetwork::Shared();
    const DrennicBase::State& sdk = DrennicBase::Shared();

    // Comes before the requests because InitRequest sends details of the cached container when
    // there is one.
    RemoteConfigs::TryGetLocalRemoteContainer();
    co_await DrennicNetwork::WaitUntilOnline();
    co_await UserRequest();
    DrennicAndroidPlugin::Init();

    // The user response is dereferenced below, so the branch depends on this flag being set only
    // once the response is stored. Without it no consent is asked for and no init request is sent.
    if (network.isUserRequestSuccess) {
        DrennicLogger::PrintUserResponse(*sdk._userResponse);
        co_await AskForConsent();
        co_await InitRequest(*sdk._userResponse);
    }
    if (network.isInitRequestSuccess) {
        DrennicLogger::PrintInitResponse(*sdk._initResponse);
        co_await NextFrame();
        DrennicNetwork::SetupOpenResponse(*sdk._initResponse, *sdk._userResponse);
        co_await OpenRequest(*sdk._initResponse, *sdk._userResponse);
        co_await NextFrame();
    } else {
        // With no answer to the init request the game starts on the configs it holds locally.
        RemoteConfigs::SetRemoteConfigsFromLocal();
    }
    co_await NextFrame();

    // Set before the event, so a listener that asks IsInit already gets true. Both the reached and
    // the unreached backend end here.
    SystemOf<Lifecycle>().isInit = true;
    OnInitialized();
}

Routine Drennic::AskForConsent() {
    const std::optional<UserResponse>& user = DrennicBase::Shared()._userResponse;
    if (isEnableCompliancePrompt && IsComplianceRequired(user)) {
        // With no plug-in to show the dialog no answer can come. The game starts, but nobody has consented.
        if (!DrennicAndroidPlugin::HasController()) co_return;
        DrennicBase::ShowConsentDialog(user->compliance_content);
        // Only OnConsentPopUpCallBack ends this wait. Until the player chooses something other
        // than a link, InitAsync stays suspended and IsInit stays false.
        co_await Until([this] { return isComplianceAccepted; });
    }
    // A failing outside SDK must not keep the game on the loading screen.
    Guarded(OnComplianceAccepted);
}

Routine Drennic::UserRequest() {
    BaseData record;
    record.FillForCurrentSession();
    return DrennicNetwork::PostWithUserResponse(record);
}

Routine Drennic::InitRequest(const UserResponse& userResponse) {
    InitData record;
    record.country_code = userResponse.country_code;
    record.is_first_open = userResponse.is_first_open;
    if (const auto& cached = RemoteConfigs::Shared().RemoteContainer)
        record.SetResponseData(*cached, userResponse);
    record.CreateInitData(DrennicBase::CurrentSession().GetSessionID());
    DrennicLogger::PrintInitRequest(record);
    return DrennicNetwork::PostWithInitResponse(record);
}

Routine Drennic::OpenRequest(const InitResponse& initResponse, const UserResponse& userResponse) {
    OpenData record;
    record.CreateOpenData(DrennicBase::CurrentSession().GetSessionID(), initResponse, userResponse);
    return DrennicNetwork::EnginePost({DrennicRequest::RequestType::OPEN, record});
}

Routine Drennic::OpenRequestLoop() {
    const DrennicNetwork::State& network = DrennicNetwork::Shared();
    const DrennicBase::State& sdk = DrennicBase::Shared();
    do {
        // The request runs beside the loop, so the two seconds count from its start: one that
        // takes 5 s is followed by a retry straight away, one that fails after 0.5 s by a retry at
        // 2 s. Both responses must be present, or value() throws.
        StartRoutine(OpenRequest(sdk._initResponse.value(), sdk._userResponse.value()));
        co_await RealSeconds(2);
        co_await Until([&network] { return !network.isOpenRequestProcessing; });
    } while (!network.isOpenRequestSuccess);
}

void Drennic::SendProcessQueue(DrennicRequest request) {
    StartRoutine(DrennicNetwork::Post(std::move(request)));
}

void Drennic::SendSessionData() {
    SessionData& session = DrennicBase::CurrentSession();
    // The first session is older than the plug-in.
    session.TrySetIdfaAndBuildNo();
    // The end time is set before the session goes into the queue, so that the queued record
    // carries it.
    session.AssignEndTimeAndDuration(Utilities::Timestamp());
    RequestQueueSystem::AddToQueue({DrennicRequest::RequestType::SESSION, session});
}

void Drennic::SuccessResponse(std::string_view) {
    RequestQueueSystem::Shared().processQueues = true;
}

void Drennic::FailedRequest(std::string_view envelope) {
    // A failure frees the queue as a success does, or one bad request would hold up all that
    // follow. An envelope that can't be parsed is dropped; a readable one is handed back to the
    // queue system.
    RequestQueueSystem::Shared().processQueues = true;
    if (DrennicRequest request; TryFromJson(envelope, request))
        RequestQueueSystem::TryAddFailedRequest(std::move(request));
}

void Drennic::OnConsentPopUpCallBack(std::string_view choice) {
    // The two link choices open a page and show the dialog again, so the player still has to
    // answer. Any other choice, "ok" among them, accepts.
    if (choice != "tos" && choice != "pp") {
        isComplianceAccepted = true;
        return;
    }
    const ComplianceContent& content = DrennicBase::Shared()._userResponse.value().compliance_content;
    DrennicAndroidPlugin::OpenWebPage(choice == "tos" ? content.tos_url : content.pp_url);
    DrennicBase::ShowConsentDialog(content);
}

void Drennic::SetConsentStatus(std::string_view status) {
    DrennicBase::Shared().ConsentStatus = status;
    // Listeners find the new ConsentStatus already stored, but IsConsentSet turns true only after
    // they have run.
    OnSetConsentStatus(IDFAUtilities::GetType(status));
    SystemOf<Lifecycle>().isConsentSet = true;
}

void Drennic::UserCallbackAction(std::string_view action) {
    // Still offline after a retry, the player sees the dialog again. Other actions do nothing
    // here.
    if (action == "RETRY_CONNECTION" && !Utilities::IsConnected()) DrennicNetwork::ShowNetworkOfflineDialog();
}

void Drennic::ListFields(Fields& fields) {
    fields("initManually", initManually);
    fields("isEnableCompliancePrompt", isEnableCompliancePrompt);
    fields("isLogModeActive", isLogModeActive);
    fields("isNetworkCheckActive", isNetworkCheckActive);
    fields("environment", environment);
}

void Drennic::OnCreate() {
    if (Instance() != this) {
        SetEnabled(false);
        GetNode().Destroy();
    }
    GetNode().KeepAcrossScenes();
    DrennicBase::Shared().Environment = environment;
}

void Drennic::OnFirstFrame() {
    // With initManually set, nothing in this component starts the SDK, and other code must call
    // Init.
    if (!initManually) Init();
}

void Drennic::OnFrame() {
    MonitoringSystem::RecordFPS();
}

void Drennic::OnAfterFrame() {
    RequestQueueSystem::ProcessQueues(false);
}

void Drennic::OnFocus(bool hasFocus) {
    // Closes the queue while the window is in the background and opens it again on return.
    RequestQueueSystem::Shared().processQueues = hasFocus;
    if (hasFocus) {
        // A return to the game opens a new session, since the loss of focus has already sent the
        // old one with its end time.
        DrennicBase::Shared().currentSession = SessionData::CreateSessionData();
        ProgressionTracker::HandleResumedTime();
        RequestQueueSystem::RebuildQueue();
        return;
    }
    ProgressionTracker::HandlePausedTime();
    // Before start-up has ended no session record is sent, yet the queues are still saved below.
    if (IsInit()) {
        SendSessionData();
        RequestQueueSystem::ForceProcessQueue();
    }
    // Last, so that the session record queued just above is in the queues when they are saved.
    RequestQueueSystem::SaveQueues();
}

void Drennic::OnDisable() {
    // Pairs with the Add in OnEnable. From here on, messages logged during the shutdown are no
    // longer reported.
    Log::OnMessage.Remove(this, &Drennic::HandleLog);
    // A window runs on without focus, and closing it then brings no further loss of focus.
    if (RequestQueueSystem::Shared().saved) RequestQueueSystem::SaveQueues();
    RequestQueueSystem::FinishWriting();
}

void Drennic::HandleLog(std::string_view logString, std::string_view stackTrace, LogKind kind) {
    // Other kinds of message are passed over; only errors and exceptions reach the monitoring.
    if (kind == LogKind::Error) MonitoringSystem::ReportLogIfNeeded("error", logString, stackTrace);
    if (kind == LogKind::Exception) MonitoringSystem::ReportLogIfNeeded("exception", logString, stackTrace);
}

}  // namespace DrennicSDK
