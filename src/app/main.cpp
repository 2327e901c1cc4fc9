#include <csignal>
#include <cstdlib>

#include <fmt/core.h>

#include "app/folders.h"
#include "app/options.h"
#include "desktop/desktop_world.h"
#include "desktop/window/game_window.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "services/boot/game_configs_so.h"

namespace app {
namespace {

using namespace engine;

constexpr const char* kTitle = "Leaf & Ledger";

void Print(std::string_view message, std::string_view /*origin*/, LogKind kind) {
    // A closed terminal must not end the game, so a failed write is passed over.
    const std::string line = fmt::format("{}: {}\n", kProgramName, message);
    std::fputs(line.c_str(), kind == LogKind::Info ? stdout : stderr);
}

void Play(const Options& options) {
    const std::string assetFolder = FindAssetFolder(options.assetFolder);
    DataFolder dataFolder(FindDataFolder(options.dataFolder));
    desktop::GameWindow window(kTitle, options.size);
    desktop::DesktopWorld world(assetFolder, dataFolder, window);

    if (const Texture* icon = TW::Kessit::GameConfigsSO::GetGameConfigsSO().icon) window.SetIcon(*icon);
    world.LoadScene("startup");
    window.Run(world);
    world.Leave();
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
    const auto options = app::ParseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;

    // A reader of the log or a server that hangs up must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    engine::Log::OnMessage.Add(&options, app::Print);
    try {
        app::Play(std::get<app::Options>(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        app::Print(error.what(), {}, engine::LogKind::Error);
        return EXIT_FAILURE;
    }
}
