#pragma once

#include <optional>

#include "backend/drennic_base.h"
#include "backend/records/drennic_request.h"
#include "engine/core/log.h"

namespace engine {
class Template;
}

namespace DrennicSDK {

/// The entry point of the backend SDK: one component, kept across scenes, that opens the session with the
/// backend, drives the queue and hears from the native plug-in. Without it, reports are ignored.
class Drennic : public Component {
public:
    /// Null when the scene has none.
    static Drennic* Instance();
    static bool CheckInit() { return Instance() != nullptr; }
    static bool IsInitStarted();
    /// The start-up has ended, whether or not the backend was reached.
    static bool IsInit();
    static bool IsConsentSet();

    static void SendProgressionData(LevelEvent eventType, const std::optional<CustomData>& customData);
    static void SendProgressionData(LevelEvent eventType, std::string_view customProgressionLevel,
                                    const std::optional<CustomData>& customData);
    static void SendCustomEvent(std::string_view type, const CustomData& customData);
    static void SendCustomEvent(std::string_view type, std::string_view jsonData);
    static void SendTransactionEvent(std::string_view type, std::int64_t amount, std::int64_t final_amount,
                                     std::string_view source);
    static void SendMmpEvent(std::string_view mmpUserId) { DrennicBase::MmpEvent(mmpUserId); }

    static Node& DrennicInstantiate(const Template& source, Node* parent);
    /// Whether the backend asks for the player's consent.
    static bool IsComplianceRequired(const std::optional<UserResponse>& response);

    /// Starts the SDK, once. Without an application id it never becomes initialised.
    void Init();
    /// Repeats the OPEN request, at least 2 s apart, until it succeeds.
    Routine OpenRequestLoop();
    void SendProcessQueue(DrennicRequest request);
    /// Closes the current session and queues its record.
    void SendSessionData();

    // The messages of the native plug-in

    void SuccessResponse(std::string_view response);
    void FailedRequest(std::string_view envelope);
    void OnConsentPopUpCallBack(std::string_view choice);
    void SetConsentStatus(std::string_view status);
    void ShowAlertCallBack() { OnShowAlertCallBack(); }
    void UserCallbackAction(std::string_view action);

    void ListFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { Log::OnMessage.Add(this, &Drennic::HandleLog); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnDisable() override;

    bool initManually = false;
    bool isEnableCompliancePrompt = false;
    bool isLogModeActive = true;
    /// Holds requests, behind a prompt, while the device is offline.
    bool isNetworkCheckActive = false;
    /// Records carry the value that this has when the component is created.
    DrennicEnvironment environment = DrennicEnvironment::Development;

    /// The backend knows the user, and consent was either given or not asked for: outside SDKs may be told
    /// so.
    Event<> OnComplianceAccepted;
    Event<> OnInitialized;
    Event<> OnShowAlertCallBack;
    Event<IDFAStatus> OnSetConsentStatus;

private:
    Routine InitAsync();
    Routine AskForConsent();
    static Routine UserRequest();
    static Routine InitRequest(const UserResponse& userResponse);
    static Routine OpenRequest(const InitResponse& initResponse, const UserResponse& userResponse);
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogKind kind);

    bool isComplianceAccepted = false;
};

}  // namespace DrennicSDK
