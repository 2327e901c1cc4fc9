#pragma once

#include <string>
#include <variant>

#include "engine/math/math.h"

namespace app {

inline constexpr const char* kProgramName = "leaf-and-ledger";

/// What the command line asks for. A folder that it does not name is left empty.
struct Options {
    std::string dataFolder;
    std::string assetFolder;
    engine::Vec2i size{540, 960};
};

/// Gives the options, or the code to exit with once help, the version or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

}  // namespace app
