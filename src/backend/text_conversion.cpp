#include "backend/text_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace DrennicSDK {

template <class T>
std::optional<T> ConvertText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);

    if constexpr (std::is_same_v<T, bool>) {
        const std::string word = ToLowerCase(text);
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
        T number{};
        const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
        if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
        return number;
    }
}

template std::optional<bool> ConvertText(std::string_view);
template std::optional<int> ConvertText(std::string_view);
template std::optional<double> ConvertText(std::string_view);

std::string ToLowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

double RoundToTenth(double value) {
    return std::nearbyint(value * 10) / 10;
}

}  // namespace DrennicSDK
