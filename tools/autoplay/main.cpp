// Plays the shipped game without a window, from the start-up on, until everything is bought.

#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bot/playthrough.h"
#include "desktop/window/offscreen_view.h"
#include "engine/render/texture.h"
#include "playtest/store_world.h"

namespace {

// Exit codes: 1 for a run that threw, did not finish or was not clean, 2 for a bad command line.
// Success is 0.
constexpr int kFailure = 1;
constexpr int kBadOptions = 2;
constexpr double kSecondsBetweenPictures = 30;

struct Options {
    std::uint64_t seed = 0;
    int framesPerSecond = 60;
    double minutes = 90;
    std::string dataFolder;
    std::string pictureFolder;
};

// Minutes and seconds, with the fraction cut off: 125.9 gives 02:05. Minutes do not roll over into
// hours, so 6000 gives 100:00. File names take a dash, since Windows allows no colon in them.
std::string Clock(double seconds, char separator) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}{}{:02}", whole / 60, separator, whole % 60);
}

/// Pictures of the game in a folder, named for the game time.
class Album {
public:
    explicit Album(std::filesystem::path folder) : _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
    }

    // Counts from the start rather than from the last picture, so that delays do not add up:
    // pictures fall due at 0, 30, 60 seconds and so on.
    bool IsDue(double seconds) const { return seconds >= _count * kSecondsBetweenPictures; }

    void Add(double seconds) {
        _view.Draw();
        _view.Picture()->WritePng(_folder / (Clock(seconds, '-') + ".png"));
        ++_count;
    }

private:
    std::filesystem::path _folder;
    desktop::OffscreenView _view;
    int _count = 0;
};

// The world is declared first and so is destroyed last, after the album's view and the playthrough
// that work with it.
autoplay::Report Play(const Options& options) {
    playtest::StoreWorld world(options.framesPerSecond, options.seed, options.dataFolder);
    world.Boot();
    // Taken before the playthrough exists, which counts only its own errors. They are added to the
    // report at the end.
    const std::vector<std::string> startUpErrors = world.TakeErrors();
    for (const std::string& error : startUpErrors) fmt::print("error at start-up: {}\n", error);

    std::optional<Album> album;
    if (!options.pictureFolder.empty()) album.emplace(options.pictureFolder);

    autoplay::Playthrough play(options.seed);
    play.OnNews.Add(&play, [&play](std::string_view news) {
        fmt::print("{}  {}\n", Clock(play.Elapsed(), ':'), news);
        // Without this, news would wait in the buffer when the output goes to a pipe or a file.
        std::fflush(stdout);
    });
    while (!play.IsFinished() && play.Elapsed() < options.minutes * 60) {
        world.Step();
        if (album && album->IsDue(play.Elapsed())) album->Add(play.Elapsed());
    }

    // Closing may need further frames, which it gets through this function. The last picture is
    // taken after it, due or not.
    autoplay::Report report = play.Close([&world] { world.Step(); });
    if (album) album->Add(play.Elapsed());
    // The playthrough has counted its own.
    world.TakeErrors();
    report.errors += static_cast<int>(startUpErrors.size());
    return report;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Plays Leaf & Ledger to its end, and checks that nothing gets lost.", "autoplay");
    parser.add_option("--seed", options.seed, "The same seed gives the same game")->required();
    parser.add_option("--fps", options.framesPerSecond, "Frames per second")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    parser.add_option("--minutes", options.minutes, "Game time after which to stop")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    parser.add_option("--data-dir", options.dataFolder, "Save here, and go on from what is saved here")
        ->type_name("DIR");
    parser.add_option("--screenshots", options.pictureFolder, "Put a picture here every half minute")
        ->type_name("DIR");
    try {
        // CLI11 throws for a request for help too. Its exit function prints the text and returns 0
        // for that, and all its other codes become 2 here.
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? 0 : kBadOptions;
    }

    const autoplay::Report report = Play(options);
    fmt::print("two to four areas on sale for {:.0f}% of the time after the tutorial\n",
               100 * report.timeWithChoice);
    fmt::print("{}\n", report.ToJson());
    return report.finished && report.IsClean() ? 0 : kFailure;
} catch (const std::exception& error) {
    fmt::print(stderr, "autoplay: {}\n", error.what());
    return kFailure;
}
