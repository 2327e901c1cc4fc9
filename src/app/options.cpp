/*
 * Turns the command line into an Options value or an exit code. CLI11 fills the folders directly
 * and passes the size through ParseSize, whose complaint is thrown as a CLI error and so ends in
 * the same handler as the parser's own.
 */
#include "app/options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace app {
namespace {

constexpr int kBadOptions = 2;
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

/// 0 for anything but a number in the range.
int ParseSide(std::string_view text) {
    // Stays 0 when from_chars finds no digits or a number too large for an int, and 0 is below the
    // smallest side, so both are refused.
    int side = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, side).ptr == end && side >= kSmallestSide && side <= kLargestSide
               ? side
               : 0;
}

engine::Vec2i ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    // "540x960" splits into 540 and 960. "540" has no height, and "960x2" after the first x stops
    // short of its end, so each gives a 0.
    const engine::Vec2i size(ParseSide(text.substr(0, x)),
                             x == text.npos ? 0 : ParseSide(text.substr(x + 1)));
    if (size.x == 0 || size.y == 0)
        throw CLI::ValidationError(
            "--size", fmt::format("give a width and a height from {} to {}, such as 540x960", kSmallestSide,
                                  kLargestSide));
    return size;
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App parser("Leaf & Ledger: grow a plant store.", kProgramName);
    parser.set_version_flag("--version", fmt::format("{} {}", kProgramName, GAME_VERSION));
    parser
        .add_option("--data-dir", options.dataFolder,
                    "Where the game is saved (default: in your XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--assets", options.assetFolder, "Where the game's content is")->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); },
            "The window's size (default: 540x960)")
        ->type_name("WxH");

    try {
        parser.parse(argc, argv);
        // Help and version requests arrive as CLI::Success, which derives from ParseError, so its
        // handler must come first.
        return options;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}; see --help\n", kProgramName, error.what());
        return kBadOptions;
    }
}

}  // namespace app
