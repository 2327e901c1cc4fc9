/*
 * Stores a callable of any fitting type behind one call signature. The callable lives in _storage,
 * and _operations points to the functions that know its real type; a null _operations means that
 * the callback is empty. Store fills both, CopyFrom duplicates them and Reset clears them.
 */
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Callback;

/// Like std::function, but with room for the lambdas that tweens and handlers use, so that making one in the
/// middle of a frame allocates nothing. Copies of a larger callable share it.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    // Callback itself is excluded, so that copying one reaches the copy constructor and does not
    // wrap it in another.
    template <class Function>
    requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
        Callback(Function function) {
        if constexpr (sizeof(Function) <= sizeof(_storage) && alignof(Function) <= alignof(void*)) {
            Store(std::move(function));
        } else {
            // A callable of 100 bytes moves to the heap, and the small lambda that holds its
            // pointer is what gets stored.
            Store([shared = std::make_shared<Function>(std::move(function))](Args... args) {
                return (*shared)(std::forward<Args>(args)...);
            });
        }
    }

    // Declaring this leaves the class without a move constructor, so a moved-from callback still
    // holds its callable.
    Callback(const Callback& other) { CopyFrom(other); }
    Callback& operator=(const Callback& other) {
        // Without this check, Reset would destroy the callable that is about to be copied.
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    ~Callback() { Reset(); }

    explicit operator bool() const { return _operations != nullptr; }
    // The callback must not be empty; test it as a bool first.
    Result operator()(Args... args) const { return _operations->call(_storage, std::forward<Args>(args)...); }

private:
    struct Operations {
        Result (*call)(void*, Args&&...);
        void (*copy)(const void* from, void* to);
        void (*destroy)(void*);
    };

    template <class Function>
    void Store(Function function) {
        static constexpr Operations kOperations{
            [](void* stored, Args&&... args) {
                return static_cast<Result>((*static_cast<Function*>(stored))(std::forward<Args>(args)...));
            },
            [](const void* from, void* to) { new (to) Function(*static_cast<const Function*>(from)); },
            [](void* stored) { static_cast<Function*>(stored)->~Function(); },
        };
        new (_storage) Function(std::move(function));
        // Set only after construction, so a constructor that throws leaves no callable marked for
        // destruction. CopyFrom keeps the same order.
        _operations = &kOperations;
    }

    void CopyFrom(const Callback& other) {
        if (other._operations) other._operations->copy(other._storage, _storage);
        _operations = other._operations;
    }

    void Reset() {
        if (_operations) std::exchange(_operations, nullptr)->destroy(_storage);
    }

    // Mutable, so that a const callback can run a callable that changes its own state.
    alignas(void*) mutable std::byte _storage[64];
    const Operations* _operations = nullptr;
};

using Action = Callback<void()>;

}  // namespace engine
