#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <string>

namespace engine {

/// The shortest digits that read back as the same number, in every locale and never with an exponent.
std::string DecimalText(std::floating_point auto number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

}  // namespace engine
