/*
 * Collects named parameters as texts and writes them out as one flat JSON object. The type of the
 * value picks the AddObject overload, which makes the text and picks the group; Add then turns
 * away a repeated key. BuildCustomJson walks the groups in the order given by Groups, not in the
 * order in which the parameters were added.
 */
#include "backend/records/custom_data.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/json.h"
#include "engine/core/decimal_text.h"

namespace DrennicSDK {
namespace {

void Add(std::vector<CustomData::Entry>& group, std::string_view key, std::string_view text) {
    // Only this group is searched. The check comes before the insertion, so a refused key leaves
    // the bag as it was.
    if (std::ranges::find(group, key, &CustomData::Entry::key) != group.end())
        throw std::invalid_argument(fmt::format("the parameter \"{}\" is given twice", key));
    group.push_back({std::string(key), std::string(text)});
}

}  // namespace

CustomData& CustomData::AddObject(std::string_view key, int value) {
    return AddObject(key, std::to_string(value));
}

CustomData& CustomData::AddObject(std::string_view key, bool value) {
    // Both literals become a const char*, so this calls the overload for C strings and not itself.
    return AddObject(key, value ? "True" : "False");
}

// A character is kept as text: 'A' gives "A", not "65".
CustomData& CustomData::AddObject(std::string_view key, char value) {
    return AddObject(key, std::string_view(&value, 1));
}

// Without this overload a string literal would go to the one for bool, since C++ prefers the
// built-in conversion from pointer to bool over making a string_view.
CustomData& CustomData::AddObject(std::string_view key, const char* value) {
    return AddObject(key, std::string_view(value ? value : ""));
}

CustomData& CustomData::AddObject(std::string_view key, std::string_view value) {
    Add(fields, key, value);
    return *this;
}

// The declared type decides the group: 5 as an int goes into `fields`, 5 as a 64-bit integer into
// `fieldsLong`.
CustomData& CustomData::AddObject(std::string_view key, std::int64_t value) {
    Add(fieldsLong, key, std::to_string(value));
    return *this;
}

CustomData& CustomData::AddObject(std::string_view key, double value) {
    Add(fieldsDouble, key, engine::DecimalText(value));
    return *this;
}

CustomData& CustomData::AddObject(std::string_view key, float value) {
    Add(fieldsFloat, key, engine::DecimalText(value));
    return *this;
}

std::string Utilities::BuildCustomJson(const CustomData& bag) {
    std::string json = "{";
    for (const auto* group : bag.Groups()) {
        for (const auto& [key, text] : *group) {
            // Before the first entry the text is just the opening brace, so no comma is written.
            // An empty bag gives {}.
            if (json.size() > 1) json += ',';
            json += engine::QuoteJson(key) + ": " + engine::QuoteJson(text);
        }
    }
    return json + '}';
}

}  // namespace DrennicSDK
