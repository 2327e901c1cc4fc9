#include "backend/records/custom_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/json.h"

namespace DrennicSDK {
namespace {

void Add(std::vector<CustomData::Entry>& group, std::string_view key, std::string_view text) {
    if (std::ranges::find(group, key, &CustomData::Entry::key) != group.end())
        throw std::invalid_argument(fmt::format("the parameter \"{}\" is given twice", key));
    group.push_back({std::string(key), std::string(text)});
}

/// The shortest digits that read back as the same number, never with an exponent.
template <class Number>
std::string DecimalText(Number number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    char digits[400];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

}  // namespace

CustomData& CustomData::AddObject(std::string_view key, int value) {
    return AddObject(key, std::to_string(value));
}

CustomData& CustomData::AddObject(std::string_view key, bool value) {
    return AddObject(key, value ? "True" : "False");
}

CustomData& CustomData::AddObject(std::string_view key, char value) {
    return AddObject(key, std::string_view(&value, 1));
}

CustomData& CustomData::AddObject(std::string_view key, const char* value) {
    return AddObject(key, std::string_view(value ? value : ""));
}

CustomData& CustomData::AddObject(std::string_view key, std::string_view value) {
    Add(fields, key, value);
    return *this;
}

CustomData& CustomData::AddObject(std::string_view key, std::int64_t value) {
    Add(fieldsLong, key, std::to_string(value));
    return *this;
}

CustomData& CustomData::AddObject(std::string_view key, double value) {
    Add(fieldsDouble, key, DecimalText(value));
    return *this;
}

CustomData& CustomData::AddObject(std::string_view key, float value) {
    Add(fieldsFloat, key, DecimalText(value));
    return *this;
}

std::string Utilities::BuildCustomJson(const CustomData& bag) {
    std::string json = "{";
    for (const auto* group : bag.Groups()) {
        for (const auto& [key, text] : *group) {
            if (json.size() > 1) json += ',';
            json += engine::QuoteJson(key) + ": " + engine::QuoteJson(text);
        }
    }
    return json + '}';
}

}  // namespace DrennicSDK
