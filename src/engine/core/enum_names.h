#pragma once

#include <array>
#include <string_view>

namespace engine {

/// An enumeration that counts from 0 gets names by a function beside it:
///
///     constexpr auto EnumNames(CurrencyType) { return std::array{"Money", "Gem", "Rewarded"}; }
template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumNames(value);
};

/// Empty for a value outside the enumeration.
template <NamedEnum Enum>
constexpr std::string_view NameOf(Enum value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}

}  // namespace engine
