#pragma once

#include "backend/drennic_base.h"
#include "backend/records/drennic_request.h"
#include "engine/platform/http_client.h"
#include "engine/time/routine.h"

namespace DrennicSDK {

/// Carries signed records to the backend. The three start-up requests go through the engine's HTTP client;
/// every other record is handed to the native plug-in, which answers later.
class DrennicNetwork {
public:
    /// The braces stand for the host, which is a setting.
    static constexpr std::string_view BASE_URL = "https://{}/new/v2";
    static constexpr std::string_view USER_EP = "/user";
    static constexpr std::string_view INIT_EP = "/open/init";
    static constexpr std::string_view OPEN_EP = "/open";
    static constexpr std::string_view SESSION_EP = "/data/session";
    static constexpr std::string_view PROGRESSION_EP = "/data/progression";
    static constexpr std::string_view EVENT_EP = "/data/event";
    static constexpr std::string_view MONITORING_EP = "/data/monitoring";
    static constexpr std::string_view REVENUE_EP = "/data/revenue";
    static constexpr std::string_view TRANSACTION_EP = "/data/transaction";
    static constexpr std::string_view MMP_EP = "/mmp";

    struct State {
        bool isUserRequestDone = false;
        bool isUserRequestSuccess = false;
        bool isInitRequestDone = false;
        bool isInitRequestSuccess = false;
        bool isOpenRequestProcessing = false;
        /// Queued records leave the device only once this is set.
        bool isOpenRequestSuccess = false;
        Handle<Node> _networkOfflinePrompt;
    };
    static State& Shared() { return SystemOf<State>(); }

    /// The USER, INIT and OPEN requests. None is retried; each leaves its outcome in the flags above.
    static Routine PostWithUserResponse(BaseData baseData);
    static Routine PostWithInitResponse(InitData initData);
    static Routine EnginePost(DrennicRequest request);
    /// Hands a queued record to the native plug-in. One without a user id is dropped.
    static Routine Post(DrennicRequest request);

    /// A signed post through the engine's client. `response` is set when the routine ends.
    static Routine SendWebRequest(DrennicRequest request, HttpResponse& response);
    /// The post that the backend expects for a body and its signature.
    static HttpRequest SignedPost(std::string url, std::string body, std::string appId,
                                  std::string signature);

    static void SetupOpenResponse(const InitResponse& initResponse, const UserResponse& userResponse);

    static void ShowNetworkOfflineDialog();
    /// With the network check on, shows the offline prompt and waits for as long as the device is offline.
    static Routine WaitUntilOnline();
};

}  // namespace DrennicSDK
