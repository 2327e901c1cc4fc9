/*
 * Chooses at compile time, by the type of a field, how its value is read from JSON, checked
 * against a limit, written as text or searched for assets. The `Fields` templates at the end drive
 * this: a static entry point sets the one pointer that decides the mode and calls the record's
 * `ListFields`, whose calls arrive in `Visit` and go on to the matching function. A record inside
 * a field goes back through the entry point and gets a `Fields` object of its own.
 */
#pragma once

// How each type of field is read and written. Included by fields.h alone.

namespace engine {
namespace field_values {

// True when T is made from the template `Of`, as `std::vector<int>` is from `std::vector`. It fits
// templates that take types alone, so not `std::array`.
template <class T, template <class...> class Of>
inline constexpr bool kIs = false;
template <template <class...> class Of, class... Args>
inline constexpr bool kIs<Of<Args...>, Of> = true;

template <class T>
concept Reference = std::is_pointer_v<T> || kIs<T, Handle>;
template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.ListFields(fields);
};

Node& ReadNode(const JsonValue& path);
Component& ReadComponent(const JsonValue& path, const std::type_info& type, bool (*isOfType)(Component*));
int ReadEnumerator(const JsonValue& name, std::span<const char* const> names);
Color ReadColor(const JsonValue& text);
void WriteNumber(std::string& text, float number);
void WriteNumber(std::string& text, double number);
std::string EntryPlace(std::size_t index);
void ExpectWithin(double number, Limit limit);
void ExpectWithin(float number, Limit limit);

template <class T>
T& ReadReference(const JsonValue& json) {
    using Target = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Target, Node>) {
        return ReadNode(json);
    } else if constexpr (std::is_base_of_v<Asset, Target>) {
        return Service<Assets>().Load<Target>(json.AsString());
    } else {
        // The target may be an interface that does not derive from `Component`, so a dynamic cast
        // decides. Having no captures, the lambda converts to a plain function pointer, and
        // `ReadComponent` need not be a template.
        const auto isOfType = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
        // Cannot fail, as `ReadComponent` returns only a component that `isOfType` has accepted.
        return dynamic_cast<T&>(ReadComponent(json, typeid(T), isOfType));
    }
}

template <class T>
void Read(const JsonValue& json, T& value) {
    // The order of the branches matters: a type with its own `Read` uses it even if it lists
    // fields too.
    if constexpr (requires { value.Read(json); }) {
        value.Read(json);
    } else if constexpr (Reference<T>) {
        value = &ReadReference<std::remove_reference_t<decltype(*value)>>(json);
    } else if constexpr (Record<T>) {
        Fields::Read(json, value);
    } else if constexpr (kIs<T, std::vector>) {
        // Emptied first so that every entry starts from its type's defaults; otherwise a field
        // that an entry leaves out would keep the value of the old entry in that place.
        value.clear();
        value.resize(json.ListSize());
        for (std::size_t i = 0; i < value.size(); ++i)
            ReadingAt([i] { return EntryPlace(i); }, [&] { Read(json[i], value[i]); });
    } else if constexpr (kIs<T, std::optional>) {
        // Starts from a fresh value, so nothing of an earlier one shows through in fields that are
        // left out.
        Read(json, value.emplace());
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnumerator(json, EnumNames(value)));
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        // The type sets the bounds, 0 to 255 for a `std::uint8_t`, so that the cast does not
        // change the number.
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.AsNumber();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::is_same_v<T, Color>) {
        value = ReadColor(json);
    } else if constexpr (std::is_same_v<T, Quat>) {
        // Rotations are given as three Euler angles, not as the four numbers of a quaternion.
        Vec3 euler;
        Read(json, euler);
        value = FromEuler(euler);
    } else if constexpr (std::is_same_v<T, Rect>) {
        Vec4 numbers;
        Read(json, numbers);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    } else {
        // Depends on T, so it stops the build only for a type that reaches this last branch.
        static_assert(std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4>,
                      "not a type of field; does an enumeration lack its EnumNames?");
        std::array<float, T::length()> numbers;
        json.AsFloats(numbers);
        for (int i = 0; i < T::length(); ++i) value[i] = numbers[i];
    }
}

template <class T>
void CheckLimit(const T& value, Limit limit) {
    if constexpr (kIs<T, std::vector>) {
        for (std::size_t i = 0; i < value.size(); ++i)
            ReadingAt([i] { return EntryPlace(i); }, [&] { CheckLimit(value[i], limit); });
    } else if constexpr (std::is_arithmetic_v<T>) {
        // A float keeps its type so that an error can quote it as 0.1; widened to double it would
        // read 0.10000000149011612.
        if constexpr (std::is_same_v<T, float>)
            ExpectWithin(value, limit);
        else
            ExpectWithin(static_cast<double>(value), limit);
    } else {
        value.CheckLimit(limit);
    }
}

/// Stored records hold plain data; anything else is written as null.
template <class T>
void Write(std::string& text, T& value) {
    if constexpr (Record<T>) {
        Fields::Write(text, value);
    } else if constexpr (kIs<T, std::vector>) {
        text += '[';
        for (auto& element : value) {
            // The first element is known by its address, so the comma goes before each of the
            // others and none trails.
            if (&element != value.data()) text += ',';
            Write(text, element);
        }
        text += ']';
    } else if constexpr (std::is_same_v<T, bool>) {
        text += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // Enumerations are stored by number, which `ReadEnumerator` accepts as well as a name.
        text += std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteNumber(text, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        text += QuoteJson(value);
    } else {
        text += "null";
    }
}

template <class T>
void VisitAssets(T& value, const std::function<void(const Asset&)>& visit) {
    if constexpr (Reference<T>) {
        // Pointers to nodes and components are passed over without being followed, and so are null
        // asset pointers.
        if constexpr (std::is_base_of_v<Asset, std::remove_cvref_t<decltype(*value)>>)
            if (value) visit(*value);
    } else if constexpr (Record<T>) {
        Fields::VisitAssets(value, visit);
    } else if constexpr (kIs<T, std::vector>) {
        for (auto& element : value) VisitAssets(element, visit);
    } else if constexpr (kIs<T, std::optional>) {
        if (value) VisitAssets(*value, visit);
    }
}

}  // namespace field_values

template <class T>
void Fields::operator()(std::string_view name, T& value) {
    // This makes references required and lets every other type be left out.
    Visit(name, value, field_values::Reference<T>);
}

template <class T>
void Fields::operator()(std::string_view name, T& value, Limit limit) {
    operator()(name, value);
    // Runs after the value is in place and also when the object leaves it out, so a default
    // outside the limit is an error too. Outside reading nothing is checked.
    if (_source) ReadingAt(name, [&] { field_values::CheckLimit(value, limit); });
}

template <class T>
void Fields::Optional(std::string_view name, T& value) {
    Visit(name, value, false, true);
}

template <class T>
void Fields::Required(std::string_view name, T& value) {
    Visit(name, value, true);
}

template <class T>
void Fields::Visit(std::string_view name, T& value, bool isRequired, bool mayBeNull) {
    if (_assets) {
        field_values::VisitAssets(value, *_assets);
    } else if (_text) {
        WriteName(name);
        // The name and its colon must be in the text already, since the value is appended directly
        // after them.
        field_values::Write(*_text, value);
    } else if (const std::optional<JsonValue> json = Take(name, isRequired)) {
        // Null leaves the value as it was and does not reset it. Without `mayBeNull` a null goes
        // to the type's reader like any other value.
        const bool isLeftEmpty = mayBeNull && json->IsNull();
        if (!isLeftEmpty) ReadingAt(name, [&] { field_values::Read(*json, value); });
    }
}

template <class Record>
void Fields::Read(const JsonValue& object, Record& record) {
    Fields fields;
    fields._source = &object;
    record.ListFields(fields);
    // Has to follow `ListFields`, which collects the names that the object's members are compared
    // with.
    fields.RejectUnlisted();
}

template <class Record>
void Fields::VisitAssets(Record& record, const std::function<void(const Asset&)>& visit) {
    Fields fields;
    fields._assets = &visit;
    record.ListFields(fields);
}

template <class Record>
void Fields::Write(std::string& text, Record& record) {
    Fields fields;
    fields._text = &text;
    // Must be there before the first field, because `WriteName` looks at the last character to
    // decide on a comma.
    text += '{';
    record.ListFields(fields);
    text += '}';
}

}  // namespace engine
