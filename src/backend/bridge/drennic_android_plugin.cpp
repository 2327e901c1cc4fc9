/*
 * Passes calls to the native plug-in through a controller that Init looks up among the world's
 * services. HasController guards the calls that reach it, so callers need no check of their own
 * unless they wait for an answer. The state is fetched through SystemOf, and the two cached texts
 * live there beside the pointer.
 */
#include "backend/bridge/drennic_android_plugin.h"

#include "backend/bridge/drennic_controller.h"
#include "engine/core/services.h"

namespace {

struct PluginState {
    DrennicSDK::DrennicController* drennicController = nullptr;
    std::string idfa;
    std::string buildNo;
};

PluginState& State() {
    return engine::SystemOf<PluginState>();
}

}  // namespace

void DrennicAndroidPlugin::Init() {
    // Until this runs the pointer is null, so texts asked for earlier come back empty.
    State().drennicController = engine::WorldServices().Find<DrennicSDK::DrennicController>();
}

bool DrennicAndroidPlugin::HasController() {
    return State().drennicController != nullptr;
}

const std::string& DrennicAndroidPlugin::IDFA() {
    // An empty answer isn't kept as final: the next call asks again. Once a text has arrived,
    // later calls return the stored one without reaching the controller.
    if (State().idfa.empty()) State().idfa = FetchAdId();
    return State().idfa;
}

const std::string& DrennicAndroidPlugin::BuildNo() {
    if (State().buildNo.empty()) State().buildNo = getBuildNumber();
    return State().buildNo;
}

std::string DrennicAndroidPlugin::FetchAdId() {
    return HasController() ? State().drennicController->FetchAdId() : "";
}

std::string DrennicAndroidPlugin::getBuildNumber() {
    return HasController() ? State().drennicController->getBuildNumber() : "";
}

void DrennicAndroidPlugin::ShowConsentPopUp(const std::string& title, const std::string& message,
                                            const std::string& tos, const std::string& pp,
                                            const std::string& ok) {
    if (HasController()) State().drennicController->ShowConsentPopUp(title, message, tos, pp, ok);
}

void DrennicAndroidPlugin::OpenWebPage(const std::string& url) {
    if (HasController()) State().drennicController->OpenWebPage(url);
}

void DrennicAndroidPlugin::DrennicPost(const std::string& url, const std::string& body,
                                       const std::string& gameID, const std::string& auth, int tryCount,
                                       std::int64_t lastTryTS) {
    if (HasController()) State().drennicController->DrennicPost(url, body, gameID, auth, tryCount, lastTryTS);
}
