/*
 * Wraps a list that is read by integer index, and turns such an index back into its enumerator.
 */
#pragma once

#include <vector>

#include "framework/prelude.h"

/// A field that holds one value for each enumerator.
template <NamedEnum TEnum, class TValue>
class EnumDataContainer {
public:
    // `at` throws on an index outside the list, negative ones included.
    const TValue& operator[](int i) const { return content.at(i); }
    int Length() const { return static_cast<int>(content.size()); }

    static TEnum GetEnumType(int index) {
        const auto value = static_cast<TEnum>(index);
        if (NameOf(value).empty()) throw std::out_of_range("the enumeration has no such value");
        return value;
    }

    // No other member gives out `content` for writing, so the values arrive through here.
    void ListFields(Fields& fields) {
        fields("content", content);
        fields("enumType", enumType);
    }

private:
    std::vector<TValue> content;
    TEnum enumType{};
};
