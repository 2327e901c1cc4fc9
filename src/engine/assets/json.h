#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset.h"

namespace engine {

class Node;

using Json = nlohmann::ordered_json;

/// Throws `ContentError` for a text that is not JSON or is nested absurdly deep.
std::shared_ptr<const Json> ParseJson(std::string_view text);

/// The text as a JSON string, with its quotes.
std::string QuoteJson(std::string_view text);

/// Runs `read`, and puts `place` in front of the message of a `ContentError` that comes out of it. Nested
/// calls so spell out the file, the object and the field. `place` is a text, or a function that makes one.
template <class Place, class Read>
decltype(auto) ReadingAt(const Place& place, Read&& read) {
    try {
        return read();
    } catch (const ContentError& error) {
        if constexpr (std::is_invocable_v<Place>)
            throw ContentError(place() + ": " + error.what());
        else
            throw ContentError(std::string(place) + ": " + error.what());
    }
}

/// A view of one value that is being read. Asking for the wrong type throws `ContentError`.
class JsonValue {
public:
    /// Content is `Strict`: a field that nobody lists is a mistake. Saves and remote payloads may come from
    /// other versions of the game, and are `Lenient`.
    enum class Rules { Strict, Lenient };

    /// Paths to other nodes start at `origin`.
    explicit JsonValue(const Json& json, Rules rules = Rules::Strict, Node* origin = nullptr)
        : _json(&json), _rules(rules), _origin(origin) {}

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsString() const;
    /// Fills `numbers` from a list of just that length, or all of them from a single number.
    void AsFloats(std::span<float> numbers) const;

    std::size_t ListSize() const;
    JsonValue operator[](std::size_t index) const;

    std::size_t MemberCount() const;
    const std::string& MemberName(std::size_t index) const;
    std::optional<JsonValue> Member(std::string_view name) const;

    bool IsStrict() const { return _rules == Rules::Strict; }
    Node* Origin() const { return _origin; }

private:
    void Expect(bool isAsExpected, std::string_view what) const;

    const Json* _json;
    Rules _rules;
    Node* _origin;
};

}  // namespace engine
