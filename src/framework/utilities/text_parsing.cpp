/*
 * Trims, splits and parses text. The number parsers go through `ParseNumber`, which trims with
 * `WithoutBlanksAround`, and turn its empty result into the caller's default.
 */
#include "framework/utilities/text_parsing.h"

#include "engine/core/services.h"
#include "engine/platform/device.h"

namespace TW::Kessit::Utilities {

std::string_view WithoutBlanksAround(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // A text of blanks alone finds npos; the minimum turns that into the whole length, as removing
    // more than there is would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For an empty text npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> EnumerableExtensions::SplitString(std::string_view save,
                                                           std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it leaves the text whole. "a,,b" split at
    // "," gives "a", "" and "b".
    for (std::size_t cut; !separator.empty() && (cut = save.find(separator)) != save.npos;) {
        pieces.emplace_back(save.substr(0, cut));
        save.remove_prefix(cut + separator.size());
    }
    pieces.emplace_back(save);
    return pieces;
}

float EnumerableExtensions::Parse_Float(std::string txt, float _default) {
    // `std::from_chars` accepts only '.' as the decimal point.
    std::ranges::replace(txt, engine::Service<engine::Device>().Info().decimalSeparator, '.');
    return ParseNumber<float>(txt).value_or(_default);
}

int EnumerableExtensions::Parse_Int(std::string_view txt, int _default) {
    return ParseNumber<int>(txt).value_or(_default);
}

}  // namespace TW::Kessit::Utilities
