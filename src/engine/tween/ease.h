#pragma once

#include <array>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    OutBounce,
    OutCirc,
};

constexpr auto EnumNames(Ease) {
    return std::array{"Linear",  "InQuad",   "OutQuad", "InOutQuad", "InCubic",   "OutCubic",
                      "InQuart", "OutQuart", "InBack",  "OutBack",   "OutBounce", "OutCirc"};
}

/// Maps 0 to 0 and 1 to 1 exactly; in between, the back eases overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
