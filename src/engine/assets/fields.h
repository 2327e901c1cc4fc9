#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/enum_names.h"
#include "engine/core/services.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The numbers that a field of amounts, counts or rates takes: money and durations may be 0, speeds and
/// capacities may not, and an amount from outside may be held below a most, such as one that no wallet could
/// hold. A number outside is an error, like one of the wrong type.
///
///     fields("StartMoney", StartMoney, Limit::ZeroOrMore.UpTo(1'000'000));
struct Limit {
    static const Limit ZeroOrMore;
    static const Limit AboveZero;

    constexpr Limit UpTo(double most) const { return {isZeroAllowed, most}; }

    bool isZeroAllowed = true;
    double most = std::numeric_limits<double>::infinity();
};
inline constexpr Limit Limit::ZeroOrMore{true};
inline constexpr Limit Limit::AboveZero{false};

/// The visitor to which a component, a data asset or a plain record lists its fields. The one list serves
/// loading, checking, injection and saving:
///
///     void Shelf::ListFields(Fields& fields) {
///         fields.Inject(_shelvesController);
///         fields("VisibilityScore", VisibilityScore);
///         fields("meshTransform", meshTransform);
///     }
///
/// A field may be a number, bool, string, enumeration, vector, rotation, colour or rectangle; a pointer or
/// `Handle` to a node, a component or an interface of one; a pointer to an asset; a record that lists fields
/// itself or has `void Read(const JsonValue&)`; or a `std::vector` or `std::optional` of any of these.
class Fields {
public:
    /// A value that is left out keeps its default; a reference may not be left out.
    template <class T>
    void operator()(std::string_view name, T& value);
    /// For a number, or a list of numbers, that must keep within `limit`. A record in such a list says which
    /// of its numbers the limit is for, in `CheckLimit(Limit)`.
    template <class T>
    void operator()(std::string_view name, T& value, Limit limit);
    /// For a reference, or a value from outside, that may be left out or be null.
    template <class T>
    void Optional(std::string_view name, T& value);
    /// For a text from outside that may be left out or be null, and may be no longer than `maxBytes`: a
    /// longer one is an error, like a value of the wrong type.
    void Optional(std::string_view name, std::string& value, std::size_t maxBytes);
    /// For a value that has no sensible default.
    template <class T>
    void Required(std::string_view name, T& value);
    /// Fills the pointer from the scene's container, before the component is created.
    template <class T>
    void Inject(T*& service) {
        if (_container) service = &_container->Resolve<T>();
        if constexpr (std::is_base_of_v<Asset, T>)
            if (_assets && service) (*_assets)(*service);
    }

    template <class Record>
    static void Read(const JsonValue& object, Record& record);
    template <class Record>
    static void Write(std::string& text, Record& record);
    static void InjectInto(Component& component, const Container& container);
    /// Calls `visit` with each asset that the record's fields, or those of the records in them, refer to;
    /// injected ones too. The assets' own fields are not visited.
    template <class Record>
    static void VisitAssets(Record& record, const std::function<void(const Asset&)>& visit);

private:
    Fields() = default;

    template <class T>
    void Visit(std::string_view name, T& value, bool isRequired, bool mayBeNull = false);
    std::optional<JsonValue> Take(std::string_view name, bool isRequired);
    void RejectUnlisted() const;
    void WriteName(std::string_view name);

    const JsonValue* _source = nullptr;
    std::vector<std::string_view> _listed;
    std::string* _text = nullptr;
    const Container* _container = nullptr;
    const std::function<void(const Asset&)>* _assets = nullptr;
};

/// One JSON object without white space, with the fields in listed order and enumerations as integers.
template <class Record>
std::string ToJson(const Record& record) {
    std::string text;
    Fields::Write(text, const_cast<Record&>(record));
    return text;
}

/// Overwrites the fields that the text has. On failure the record stays as it was, and `problem` says why.
template <class Record>
bool TryFromJson(std::string_view text, Record& record, std::string* problem = nullptr) {
    try {
        Record copy = record;
        Fields::Read(JsonValue(*ParseJson(text), JsonValue::Rules::Lenient), copy);
        record = std::move(copy);
        return true;
    } catch (const ContentError& error) {
        if (problem) *problem = error.what();
        return false;
    }
}

}  // namespace engine

#include "engine/assets/field_values.h"
