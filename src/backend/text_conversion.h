#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace DrennicSDK {

/// The `bool`, `int` or `double` that a text spells, the same in every locale. Blanks around it are allowed,
/// and a switch is "true" or "false" in any letter case.
template <class T>
std::optional<T> ConvertText(std::string_view text);

std::string ToLowerCase(std::string_view text);

/// Rounds to one decimal, halves to even.
double RoundToTenth(double value);

}  // namespace DrennicSDK
