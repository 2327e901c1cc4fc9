/*
 * Assembles the engine's services for a desktop run and winds the game down at its end.
 * Preferences takes its path from the data folder, and the device takes the preferences, so the
 * constructor must make them in that order.
 */
#include "desktop/desktop_world.h"

#include <random>

#include "desktop/devices/desktop_device.h"
#include "desktop/devices/openal_sound_device.h"
#include "desktop/sdks/desktop_sdks.h"
#include "engine/core/services.h"
#include "engine/platform/http_client.h"
#include "engine/platform/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "services/boot/game_configs_so.h"

namespace desktop {

using namespace engine;

namespace {

// An upper limit: CurlHttpClient's Finish returns as soon as no request is left, and ends those
// still open as timed out.
constexpr double kSecondsForLastPosts = 2;

}  // namespace

DesktopWorld::DesktopWorld(const std::string& assetFolder, DataFolder& dataFolder, Screen& screen)
    : World({assetFolder}, std::random_device()()) {
    Container& services = Services();
    services.Bind(screen);
    services.Bind(dataFolder);
    Preferences& preferences = services.Make<Preferences>(dataFolder.PreferencesPath());
    const auto& game = TW::Kessit::GameConfigsSO::GetGameConfigsSO();
    services.Make<Device, DesktopDevice>(preferences, game.bundleID, game.version);
    services.Make<SoundDevice, OpenAlSoundDevice>();
    BindBackend(services);
    BindOutsideSdks(services);
}

void DesktopWorld::Leave() {
    // Comes before the first frame, so that posts sent in answer to the lost focus are still
    // covered by Finish.
    SetFocus(false);
    Step(0);
    Service<HttpClient>().Finish(kSecondsForLastPosts);
    // One more frame lets whoever awaited an answer act on it, and commits the result.
    Step(0);
}

}  // namespace desktop
