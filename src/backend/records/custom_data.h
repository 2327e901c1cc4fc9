#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace DrennicSDK {

/// A bag of named analytics parameters. The backend takes every value as a text, in four groups whose order
/// is part of the format. Adding a key that its group already has throws std::invalid_argument.
struct CustomData {
    struct Entry {
        std::string key;
        std::string text;
    };

    /// Integers, booleans, characters and texts.
    std::vector<Entry> fields;
    std::vector<Entry> fieldsLong;
    std::vector<Entry> fieldsDouble;
    std::vector<Entry> fieldsFloat;

    /// In the order in which they are written.
    auto Groups() const { return std::array{&fields, &fieldsDouble, &fieldsFloat, &fieldsLong}; }

    CustomData& AddObject(std::string_view key, int value);
    CustomData& AddObject(std::string_view key, bool value);
    CustomData& AddObject(std::string_view key, char value);
    CustomData& AddObject(std::string_view key, std::string_view value);
    /// Null is an empty text.
    CustomData& AddObject(std::string_view key, const char* value);
    CustomData& AddObject(std::string_view key, std::int64_t value);
    CustomData& AddObject(std::string_view key, double value);
    CustomData& AddObject(std::string_view key, float value);
};

namespace Utilities {

/// The text of a `custom_data` or `rev_data` field: {"a": "1","b": "True"}
std::string BuildCustomJson(const CustomData& bag);

}  // namespace Utilities
}  // namespace DrennicSDK
