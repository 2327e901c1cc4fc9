/*
 * Runs the start-up sequence as one routine, in which each stage waits for what it depends on. The
 * publisher's SDK comes first, then the backend, then remote settings, then the journeys. Two
 * static flags link it with the loading screen, each side waiting for the other's.
 */
#include "services/boot/system_initializer.h"

#include "backend/drennic.h"
#include "engine/core/type_name.h"
#include "services/ads/drennic_mediation_handler.h"
#include "services/boot/loading_screen.h"
#include "services/boot/scene_controller.h"
#include "services/journeys/user_journey_reporter.h"
#include "services/remote/remote_manager.h"
#include "services/sdks/outside_sdks.h"

namespace TW::Kessit {
namespace {

using namespace DrennicSDK;
using namespace OutsideSdks;

// Turns an absent singleton into an error that names its type, instead of a null dereference
// later.
template <class T>
T& Required() {
    if (T* instance = T::Instance()) return *instance;
    throw ContentError("the start-up scene lacks a " + std::string(SimpleTypeName(typeid(T))));
}

void StartBackend() {
    // Without an id the SDK would never report back, and the loading screen would stay for ever.
    if (DrennicBase::AppID().empty())
        throw ContentError(
            "the backend's application id is missing: set \"AppID\" in "
            "data/DrennicSettings.json, or LEAF_BACKEND_APP_ID");

    // The environment and the mediation handler are in place before Init, so that the backend
    // starts with both.
    Drennic& backend = Required<Drennic>();
    backend.environment = GameSettings::GameSettingsSo()->IsDebugBuild() ? DrennicEnvironment::Development
                                                                         : DrennicEnvironment::Production;
    DrennicMediationHandler::Follow(backend);
    backend.Init();
}

}  // namespace

REGISTER_TYPE(SystemInitializer);

Routine SystemInitializer::Boot() {
    co_await Until([] { return PublisherSdk::Current().IsInitialized(); });
    StartBackend();
    AnalyticsSdk::Current().Initialize();
    SocialSdk::Current().Initialize();
    co_await NextFrame();

    co_await Until(&Drennic::IsInit);
    Required<RemoteManager>().SetupRemote();
    co_await NextFrame();

    // Comes after the remote setup because the reporter reads its durations through RemoteInfo().
    Required<UserJourneyReporter>().Setup();
    co_await NextFrame();

    // Must be set before the wait below: the bar holds at 70% for this flag, so the other order
    // would leave both sides waiting until the bar's timeout.
    SystemSetupCompleted = true;
    co_await Until([] { return LoadingScreen::LoadingScreenCompleted; });
    Required<SceneController>().LoadMainMenuScene(true);
}

}  // namespace TW::Kessit
