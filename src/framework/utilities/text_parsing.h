#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TW::Kessit::Utilities {

std::string_view WithoutBlanksAround(std::string_view text);

/// The finite number that a text spells, the same in every locale. Blanks around it are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = WithoutBlanksAround(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

namespace EnumerableExtensions {

/// Empty pieces stay in the result.
std::vector<std::string> SplitString(std::string_view save, std::string_view separator);
/// Expects the device's decimal separator.
float Parse_Float(std::string txt, float _default = -1);
int Parse_Int(std::string_view txt, int _default = -1);

}  // namespace EnumerableExtensions
}  // namespace TW::Kessit::Utilities
