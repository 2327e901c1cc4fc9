/*
 * Chooses which implementations the service container gets for the desktop. BindBackend first
 * settles the backend's settings and then binds the services that depend on them; BindOutsideSdks
 * picks by the kind of build.
 */
#include "desktop/sdks/desktop_sdks.h"

#include <cstdlib>

#include "backend/drennic_settings_so.h"
#include "desktop/devices/curl_http_client.h"
#include "desktop/sdks/desktop_drennic_controller.h"
#include "desktop/sdks/logging_sdks.h"
#include "desktop/sdks/sample_ad_sdk.h"
#include "services/boot/game_settings.h"

namespace desktop {
namespace {

/// A variable that is set but empty counts as unset.
void Override(std::string& setting, const char* variable) {
    if (const char* value = std::getenv(variable); value && *value) setting = value;
}

}  // namespace

void BindBackend(Container& services) {
    auto& settings = DrennicSDK::DrennicSettingsSO::Get();
    Override(settings.Host, "LEAF_BACKEND_HOST");
    Override(settings.AppID, "LEAF_BACKEND_APP_ID");
    Override(settings.AppSecret, "LEAF_BACKEND_SECRET");
    Override(settings.CaFile, "LEAF_BACKEND_CA_FILE");
    if (settings.Host.find_first_of("/?#@ ") != std::string::npos)
        throw std::runtime_error("give the backend's host (LEAF_BACKEND_HOST) as \"host\" or \"host:port\"");

    // The client receives the CA file here, so the overrides have to be done by now.
    services.Make<HttpClient, CurlHttpClient>(settings.CaFile);
    services.Make<DrennicSDK::DrennicController, DesktopDrennicController>();
}

void BindOutsideSdks(Container& services) {
    services.Make<OutsideSdks::AdMediationSdk, SampleAdSdk>();
    const auto* settings = TW::Kessit::GameSettings::GameSettingsSo();
    // Without a settings asset the build counts as a release build, and just the sample ads are
    // bound.
    if (!settings || !settings->IsDebugBuild()) return;
    services.Make<OutsideSdks::PublisherSdk, LoggingPublisherSdk>();
    services.Make<OutsideSdks::AnalyticsSdk, LoggingAnalyticsSdk>();
    services.Make<OutsideSdks::SocialSdk, LoggingSocialSdk>();
}

}  // namespace desktop
