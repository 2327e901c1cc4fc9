#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <variant>

#include "engine/core/enum_names.h"

namespace TWKessit {

/// The value of an analytics parameter. It can be made from anything, and is `Unsupported` when made from
/// what the backend has no form for. An enumerator becomes its name.
struct ParameterValue {
    using Unsupported = std::monostate;

    template <class T>
    ParameterValue(const T& given) {
        if constexpr (std::is_enum_v<T>)
            value = std::string(engine::NameOf(given));
        else if constexpr (std::is_same_v<T, std::tuple<>>)
            value = std::string("()");
        else if constexpr (std::is_convertible_v<T, const char*>)
            SetText(given);
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            value = std::string(given);
        else if constexpr (requires { value.emplace<T>(given); })
            value = given;
    }

    std::variant<Unsupported, int, bool, char, std::string, float, double, std::int64_t> value;

private:
    void SetText(const char* text) {
        if (text) value = std::string(text);
    }
};

struct Parameter {
    std::string name;
    ParameterValue value;
};

}  // namespace TWKessit
