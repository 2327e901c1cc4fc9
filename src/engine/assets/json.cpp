/*
 * Turns JSON text into a shared, read-only tree and reads that tree through small views. ParseJson
 * first scans the raw text for its shape, then parses it, and turns parser errors into
 * ContentError. A JsonValue holds a plain pointer into the tree, so the tree has to outlive its
 * views and the strings they return by reference. Views of list elements and members take over the
 * rules and the origin of the view they came from.
 */
#include "engine/assets/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 100;
constexpr int kMaxMembers = 1000;

/// Copying a parsed value recurses, and an object searches its members for each new one, so depth and width
/// have to be bounded before parsing.
void RejectAbsurdShape(std::string_view text) {
    // One counter for each bracket that is still open, so its size is the depth. In
    // {"a":[1,{"b":2}]} it grows to three entries at the inner object, and the colon after "b"
    // counts only there.
    std::vector<int> membersAtDepth;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        if (inString) {
            // Skips the escaped character, or the quote in \" would seem to end the string and
            // brackets in the rest of it would be counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            membersAtDepth.push_back(0);
            if (membersAtDepth.size() > kMaxDepth) throw ContentError("nested too deeply");
        } else if (!membersAtDepth.empty()) {
            // A colon outside a string stands for one member: 1000 pass, the next one throws. The
            // length of a list is not limited. Colons and closing brackets outside any bracket are
            // left for the parser to judge.
            if (c == ':' && ++membersAtDepth.back() > kMaxMembers) throw ContentError("too many members");
            if (c == ']' || c == '}') membersAtDepth.pop_back();
        }
    }
}

}  // namespace

std::shared_ptr<const Json> ParseJson(std::string_view text) {
    RejectAbsurdShape(text);
    try {
        return std::make_shared<const Json>(Json::parse(text));
    } catch (const Json::exception& error) {
        // The library puts a tag such as "[json.exception.parse_error.101] " in front of its
        // messages. The text after the bracket and the space is kept.
        const std::string_view message = error.what();
        throw ContentError(std::string(message.substr(message.find(']') + 2)));
    }
}

std::string QuoteJson(std::string_view text) {
    // With `replace`, bytes that are not valid UTF-8 become the replacement character, where the
    // default handler would throw. -1 keeps the result on one line.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool JsonValue::IsNull() const {
    return _json->is_null();
}

bool JsonValue::IsNumber() const {
    return _json->is_number();
}

bool JsonValue::IsString() const {
    return _json->is_string();
}

bool JsonValue::IsList() const {
    return _json->is_array();
}

bool JsonValue::AsBool() const {
    Expect(_json->is_boolean(), "true or false");
    return _json->get<bool>();
}

std::int64_t JsonValue::AsInteger(std::int64_t min, std::int64_t max) const {
    Expect(_json->is_number_integer(), "a whole number");
    const auto value = _json->get<std::int64_t>();
    // Whole numbers without a minus sign are stored unsigned, and the largest wrap when read as
    // signed: 18446744073709551615 would come out as -1 and could pass a range that allows -1.
    const bool hasWrapped = _json->is_number_unsigned() && value < 0;
    if (hasWrapped || value < min || value > max)
        throw ContentError(fmt::format("{} is outside {} to {}", _json->dump(), min, max));
    return value;
}

double JsonValue::AsNumber() const {
    Expect(IsNumber(), "a number");
    return _json->get<double>();
}

float JsonValue::AsFloat() const {
    const double number = AsNumber();
    // Tested before the cast, because casting a double beyond the range of float is undefined.
    // 1e39 throws here.
    if (std::abs(number) > std::numeric_limits<float>::max())
        throw ContentError(fmt::format("{} is too large", number));
    return static_cast<float>(number);
}

const std::string& JsonValue::AsString() const {
    Expect(IsString(), "a text");
    return _json->get_ref<const std::string&>();
}

void JsonValue::AsFloats(std::span<float> numbers) const {
    if (IsNumber()) {
        std::ranges::fill(numbers, AsFloat());
        return;
    }
    if (ListSize() != numbers.size()) throw ContentError(fmt::format("expected {} numbers", numbers.size()));
    // An element that throws leaves the earlier ones already written to `numbers`.
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = (*this)[i].AsFloat();
}

std::size_t JsonValue::ListSize() const {
    Expect(IsList(), "a list");
    return _json->size();
}

JsonValue JsonValue::operator[](std::size_t index) const {
    // The library does not check an index into a constant list, so it is checked here. ListSize
    // also refuses a value that is no list.
    if (index >= ListSize()) throw ContentError("the list is too short");
    return JsonValue((*_json)[index], _rules, _origin);
}

std::size_t JsonValue::MemberCount() const {
    Expect(_json->is_object(), "an object");
    return _json->size();
}

const std::string& JsonValue::MemberName(std::size_t index) const {
    // The index is not checked: it has to be below MemberCount. Members come in the order in which
    // the object stores them.
    return std::next(_json->get_ref<const Json::object_t&>().begin(), std::ptrdiff_t(index))->first;
}

std::optional<JsonValue> JsonValue::Member(std::string_view name) const {
    Expect(_json->is_object(), "an object");
    // A linear search, which the limit on members keeps short. A member whose value is null is
    // still found, and so differs from one that is absent.
    for (const auto& [key, value] : _json->get_ref<const Json::object_t&>())
        if (key == name) return JsonValue(value, _rules, _origin);
    return std::nullopt;
}

void JsonValue::Expect(bool isAsExpected, std::string_view what) const {
    if (!isAsExpected) throw ContentError(fmt::format("expected {}, found {}", what, _json->type_name()));
}

}  // namespace engine
