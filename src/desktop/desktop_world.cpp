#include "desktop/desktop_world.h"

#include <cstdlib>
#include <random>

#include "desktop/devices/curl_http_client.h"
#include "desktop/devices/desktop_device.h"
#include "desktop/devices/openal_sound_device.h"
#include "engine/core/services.h"
#include "engine/platform/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace desktop {

using namespace engine;

namespace {

constexpr double kSecondsForLastPosts = 2;

}  // namespace

DesktopWorld::DesktopWorld(const Settings& settings, DataFolder& dataFolder, Screen& screen)
    : World({settings.assetFolder}, std::random_device()()) {
    Container& services = Services();
    services.Bind(screen);
    services.Bind(dataFolder);
    Preferences& preferences = services.Make<Preferences>(dataFolder.PreferencesPath());
    services.Make<Device, DesktopDevice>(preferences, settings.bundleId, settings.version);
    services.Make<SoundDevice, OpenAlSoundDevice>();
    const char* caFile = std::getenv("LEAF_BACKEND_CA_FILE");
    services.Make<HttpClient, CurlHttpClient>(caFile ? caFile : "");
}

void DesktopWorld::Leave() {
    SetFocus(false);
    Step(0);
    Service<HttpClient>().Finish(kSecondsForLastPosts);
    // One more frame lets whoever awaited an answer act on it, and commits the result.
    Step(0);
}

}  // namespace desktop
