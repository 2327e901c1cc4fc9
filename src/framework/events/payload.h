#pragma once

#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/event.h"

/// One element of a payload: a number, enumerator, small vector or pointer, tagged with exactly its type.
class PayloadValue {
public:
    template <class T>
    requires(std::is_trivially_copyable_v<T> && sizeof(T) <= 16) explicit PayloadValue(const T& value)
        : _type(&typeid(T)) {
        std::memcpy(_bytes.data(), &value, sizeof(T));
    }

    /// Throws `std::bad_cast` for any other type than the one that was raised.
    template <class T>
    T As() const {
        if (*_type != typeid(T)) throw std::bad_cast();
        T value;
        std::memcpy(&value, _bytes.data(), sizeof(T));
        return value;
    }

private:
    const std::type_info* _type;
    std::array<std::byte, 16> _bytes{};
};

/// The positional arguments of an event. It lives on the raiser's stack: a handler must not keep it.
class Payload {
public:
    Payload() = default;
    explicit Payload(std::span<const PayloadValue> values) : _values(values) {}

    std::size_t Size() const { return _values.size(); }

    template <class T>
    T Get(std::size_t index) const {
        if (index >= Size()) throw std::out_of_range("the payload is too short");
        return _values[index].As<T>();
    }

    /// For a trailing element that the raiser may leave out.
    template <class T>
    T GetOr(std::size_t index, T fallback) const {
        return index < Size() ? Get<T>(index) : fallback;
    }

private:
    std::span<const PayloadValue> _values;
};

using PayloadEvent = engine::Event<Payload>;

namespace TW::Kessit::Utilities::ActionExtensions {

template <class... Args>
void Invoke(PayloadEvent& event, const Args&... arguments) {
    if (!event.HasHandlers()) return;
    const std::array<PayloadValue, sizeof...(Args)> values{PayloadValue(arguments)...};
    event(Payload(values));
}

}  // namespace TW::Kessit::Utilities::ActionExtensions

using TW::Kessit::Utilities::ActionExtensions::Invoke;
