#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

/// Tells whether an `Object` still exists. A slot is reused, its generation never.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _slot != nullptr && *_slot == _generation; }
    /// Whether this once stood for an object that is now gone.
    bool HasEnded() const { return _slot != nullptr && *_slot != _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    std::uint32_t* _slot = nullptr;
    std::uint32_t _generation = 0;
};

/// The base of whatever a `Handle` can point at: nodes and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Lifetime Life() const { return _life; }

private:
    Lifetime _life;
};

/// A pointer for holders that may outlive their target: it turns null when the target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : _object(object), _life(object ? object->Life() : Lifetime{}) {}

    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* _object = nullptr;
    Lifetime _life;
};

}  // namespace engine
