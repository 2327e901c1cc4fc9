#include "backend/transport/drennic_network.h"

#include <fmt/format.h>

#include "backend/bridge/drennic_android_plugin.h"
#include "backend/drennic.h"
#include "backend/remote_configs.h"
#include "backend/transport/signature.h"
#include "backend/utilities.h"
#include "engine/assets/data_asset.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/time/waits.h"

namespace DrennicSDK {
namespace {

std::string SignatureOf(const DrennicRequest& request) {
    return Utilities::SignString(request.data, DrennicBase::AppSecret());
}

void CountAttempt(DrennicRequest& request) {
    ++request.tryCount;
    request.lastTryTS = Utilities::Timestamp();
}

/// A response that does not parse, or holds more than the game can keep, is refused as a whole.
template <class Response>
bool TryStore(const HttpResponse& response, std::optional<Response>& stored, std::string_view kind) {
    if (response.result != HttpResult::Success || response.status != 200) return false;
    Response parsed;
    if (std::string problem; !TryFromJson(response.body, parsed, &problem)) {
        Log::Warning(fmt::format("The backend's {} response is refused: {}", kind, problem));
        return false;
    }
    stored = std::move(parsed);
    return true;
}

}  // namespace

Routine DrennicNetwork::PostWithUserResponse(BaseData baseData) {
    HttpResponse response;
    co_await SendWebRequest(DrennicRequest(DrennicRequest::RequestType::USER, baseData), response);
    Shared().isUserRequestSuccess = TryStore(response, DrennicBase::Shared()._userResponse, "USER");
    Shared().isUserRequestDone = true;
}

Routine DrennicNetwork::PostWithInitResponse(InitData initData) {
    HttpResponse response;
    co_await SendWebRequest(DrennicRequest(DrennicRequest::RequestType::INIT, initData), response);
    Shared().isInitRequestSuccess = TryStore(response, DrennicBase::Shared()._initResponse, "INIT");
    Shared().isInitRequestDone = true;
}

Routine DrennicNetwork::EnginePost(DrennicRequest request) {
    Shared().isOpenRequestProcessing = true;
    CountAttempt(request);
    HttpResponse response;
    co_await SendWebRequest(request, response);
    Shared().isOpenRequestSuccess = response.result == HttpResult::Success;
    Shared().isOpenRequestProcessing = false;
}

Routine DrennicNetwork::Post(DrennicRequest request) {
    CountAttempt(request);
    if (request.userId.empty()) co_return;
    co_await WaitUntilOnline();
    DrennicAndroidPlugin::DrennicPost(request.url, request.data, DrennicBase::AppID(), SignatureOf(request),
                                      request.tryCount, request.lastTryTS);
}

Routine DrennicNetwork::SendWebRequest(DrennicRequest request, HttpResponse& response) {
    response = {};
    if (DrennicBase::Host().empty()) co_return;

    // Shared, because the answer still comes when this routine has been stopped.
    const auto answer = std::make_shared<std::optional<HttpResponse>>();
    Service<HttpClient>().Post(
        SignedPost(request.url, request.data, DrennicBase::AppID(), SignatureOf(request)),
        [answer](HttpResponse arrived) { *answer = std::move(arrived); });
    co_await Until([&answer] { return answer->has_value(); });
    response = std::move(**answer);
}

HttpRequest DrennicNetwork::SignedPost(std::string url, std::string body, std::string appId,
                                       std::string signature) {
    return {std::move(url),
            {{"Content-Type", "application/json"},
             {"x-authorization", std::move(signature)},
             {"x-app-id", std::move(appId)}},
            std::move(body)};
}

void DrennicNetwork::SetupOpenResponse(const InitResponse& initResponse, const UserResponse& userResponse) {
    DrennicBase::CurrentSession().SetResponseData(initResponse, userResponse);
    RemoteConfigs::TrySetLocalRemoteContainer(initResponse);
    RemoteConfigs::SetRemoteConfigs(initResponse);
}

void DrennicNetwork::ShowNetworkOfflineDialog() {
    Handle<Node>& prompt = Shared()._networkOfflinePrompt;
    if (!prompt)
        prompt = &Drennic::DrennicInstantiate(LoadAsset<Template>("NetworkOfflinePrompt"),
                                              &Drennic::Instance()->GetNode());
    prompt->SetActive(true);
}

Routine DrennicNetwork::WaitUntilOnline() {
    if (!Drennic::Instance()->isNetworkCheckActive || Utilities::IsConnected()) co_return;
    ShowNetworkOfflineDialog();
    co_await Until(Utilities::IsConnected);
}

}  // namespace DrennicSDK
