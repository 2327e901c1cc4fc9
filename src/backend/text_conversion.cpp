#include "backend/text_conversion.h"

#include <cmath>

#include "framework/utilities/text_parsing.h"

namespace DrennicSDK {

template <class T>
std::optional<T> ConvertText(std::string_view text) {
    using namespace TW::Kessit::Utilities;
    if constexpr (std::is_same_v<T, bool>) {
        const std::string word = ToLowerCase(WithoutBlanksAround(text));
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        return ParseNumber<T>(text);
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
