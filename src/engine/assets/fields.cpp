/*
 * Holds the parts of field handling that need no template: taking members from a JSON object,
 * writing names and numbers, and turning text into nodes, components, enumerators and colours.
 * While reading, `Take` notes each name that a record lists, and `RejectUnlisted` then compares
 * the object's members with those notes. Content that does not fit is reported by throwing
 * `ContentError`.
 */
#include "engine/assets/fields.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/decimal_text.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// The named colours that models and interface share.
struct Palette : Asset {
    static std::shared_ptr<Palette> Load(Assets& assets, std::string_view file) {
        auto palette = std::make_shared<Palette>();
        palette->colors = ReadingAt(file, [&] { return ParseJson(assets.ReadFile(file)); });
        return palette;
    }

    std::shared_ptr<const Json> colors;
};

Color ParseHexColor(std::string_view text) {
    std::uint32_t bits = 0;
    // The length is checked first, so there is a character at index 1. `from_chars` stops at the
    // first character that is no hex digit, so ending short of the end means a bad one.
    if ((text.size() != 7 && text.size() != 9) ||
        std::from_chars(&text[1], text.end(), bits, 16).ptr != text.end())
        throw ContentError(fmt::format("\"{}\" is not #RRGGBB or #RRGGBBAA", text));
    // Six digits get full alpha: #FF8000 becomes 0xFF8000FF, whose channels are 1, 128 / 255, 0
    // and 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Node& FindNode(const JsonValue& json, std::string_view path) {
    // Paths start from the node that the JSON value belongs to; a value without one finds nothing.
    // The scene's root counts as not found too.
    Node* node = json.Origin() ? json.Origin()->Find(path) : nullptr;
    if (!node || node == &Scene::Current().Root())
        throw ContentError(fmt::format("there is no node at \"{}\"", path));
    return *node;
}

template <class Number>
void WriteDecimal(std::string& text, Number number) {
    // JSON has no notation for infinity or NaN, so these are written as 0.0.
    const std::string digits = DecimalText(std::isfinite(number) ? number : 0);
    text += digits;
    // Keeps a whole number recognisable as a decimal one: "5" becomes "5.0".
    if (digits.find('.') == std::string::npos) text += ".0";
}

}  // namespace

void Fields::InjectInto(Component& component, const Container& container) {
    Fields fields;
    // With the container alone set, only `Inject` has an effect; the other fields in the list keep
    // their values.
    fields._container = &container;
    component.ListFields(fields);
}

std::optional<JsonValue> Fields::Take(std::string_view name, bool isRequired) {
    // Comes before the check for required fields, so that injection can run through the same list
    // without any JSON.
    if (!_source) return std::nullopt;
    // Noted even when the object lacks it, so the error for an unknown name can show all the
    // fields there are. Only a view is kept, so the name must outlive this object, as a literal
    // does.
    _listed.push_back(name);
    std::optional<JsonValue> value = _source->Member(name);
    if (!value && isRequired) throw ContentError(fmt::format("{}: must be given", name));
    return value;
}

void Fields::RejectUnlisted() const {
    const std::size_t count = _source->MemberCount();
    // A lenient object, such as `TryFromJson` reads, may have members that no field lists.
    if (!_source->IsStrict()) return;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = _source->MemberName(i);
        if (std::ranges::find(_listed, name) == _listed.end())
            throw ContentError(
                fmt::format("{}: no such field (there are: {})", name, fmt::join(_listed, ", ")));
    }
}

void Fields::WriteName(std::string_view name) {
    // A brace at the end means that this is the first field, as no finished value ends in one:
    // `{"a":1` goes on with `,"b":`.
    fmt::format_to(std::back_inserter(*_text), "{}\"{}\":", _text->back() == '{' ? "" : ",", name);
}

void Fields::Optional(std::string_view name, std::string& value, std::size_t maxBytes) {
    Optional(name, value);
    // Counts bytes, not characters: an "é" in UTF-8 takes two. A default that was kept is measured
    // as well.
    if (_source && value.size() > maxBytes)
        throw ContentError(
            fmt::format("{}: must be at most {} bytes long, not {}", name, maxBytes, value.size()));
}

namespace field_values {

Node& ReadNode(const JsonValue& path) {
    return FindNode(path, path.AsString());
}

Component& ReadComponent(const JsonValue& path, const std::type_info& type, bool (*isOfType)(Component*)) {
    const std::string_view text = path.AsString();
    const std::size_t colon = text.find(':');
    // "Shop/Door:Lock" means the component with the content name "Lock" on the node "Shop/Door".
    // Without a colon, or with nothing after it, the first component of the type is taken.
    const std::string_view name = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const Node& node = FindNode(path, text.substr(0, colon));
    for (const auto& component : node.Components())
        if (isOfType(component.get()) && (name.empty() || component->ContentName() == name))
            return *component;
    throw ContentError(fmt::format("{} has no {}", node.Path(), name.empty() ? SimpleTypeName(type) : name));
}

int ReadEnumerator(const JsonValue& name, std::span<const char* const> names) {
    // Three names allow the numbers 0 to 2.
    if (name.IsNumber()) return static_cast<int>(name.AsInteger(0, std::ssize(names) - 1));
    const auto found = std::ranges::find(names, name.AsString());
    if (found == names.end())
        throw ContentError(fmt::format("\"{}\" is not one of {}", name.AsString(), fmt::join(names, ", ")));
    // The position becomes the value, so the enumerators must count up from 0 in the order of
    // their names.
    return static_cast<int>(found - names.begin());
}

Color ReadColor(const JsonValue& text) {
    if (text.IsList()) {
        // A list holds a colour and an alpha that replaces the colour's own: ["#FF0000", 0.5] is
        // red at half alpha.
        Color color = ReadColor(text[0]);
        color.a = text[1].AsFloat();
        return color;
    }
    const std::string& name = text.AsString();
    if (name.starts_with('#')) return ParseHexColor(name);
    const auto named = JsonValue(*Service<Assets>().Load<Palette>("palette.json").colors).Member(name);
    if (!named) throw ContentError(fmt::format("the palette has no \"{}\"", name));
    // A palette entry must itself be in hex digits; it cannot name another entry.
    return ParseHexColor(named->AsString());
}

void WriteNumber(std::string& text, float number) {
    WriteDecimal(text, number);
}

void WriteNumber(std::string& text, double number) {
    WriteDecimal(text, number);
}

std::string EntryPlace(std::size_t index) {
    return "entry " + std::to_string(index);
}

namespace {

/// Says a number as it was read, which for a float is not as it would be widened.
template <class Number>
void ExpectNumberWithin(Number number, Limit limit) {
    // Written as a negation so that NaN, for which every comparison is false, is refused as well.
    if (limit.isZeroAllowed && !(number >= 0))
        throw ContentError(fmt::format("must be 0 or more, not {}", number));
    if (!limit.isZeroAllowed && !(number > 0))
        throw ContentError(fmt::format("must be above 0, not {}", number));
    // The most itself is allowed: up to 100, 100 passes and 101 does not. By default it is
    // infinite and stops nothing.
    if (number > limit.most)
        throw ContentError(fmt::format("must be {} or less, not {}", limit.most, number));
}

}  // namespace

void ExpectWithin(double number, Limit limit) {
    ExpectNumberWithin(number, limit);
}

void ExpectWithin(float number, Limit limit) {
    ExpectNumberWithin(number, limit);
}

}  // namespace field_values
}  // namespace engine
