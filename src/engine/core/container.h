#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

/// Single instances by type. The world has one for its devices and systems; the scene has one, filled by its
/// installers, that falls back on the world's.
class Container {
public:
    explicit Container(const Container* fallback = nullptr) : _fallback(fallback) {}
    ~Container() { Clear(); }
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// Hands out an object that somebody else owns.
    template <class T>
    T& Bind(T& instance) {
        Set(SlotOf<T>(), &instance);
        return instance;
    }

    /// Makes and owns an `Actual`, and hands it out as a `T`.
    template <class T, class Actual = T, class... Args>
    Actual& Make(Args&&... args) {
        auto instance = std::make_shared<Actual>(std::forward<Args>(args)...);
        _owned.push_back({SlotOf<T>(), instance});
        Bind<T>(*instance);
        return *instance;
    }

    template <class T>
    T* Find() const {
        const std::size_t slot = SlotOf<std::remove_const_t<T>>();
        if (slot < _instances.size() && _instances[slot]) return static_cast<T*>(_instances[slot]);
        return _fallback ? _fallback->Find<T>() : nullptr;
    }

    /// Throws `ContentError` when nothing is bound.
    template <class T>
    T& Resolve() const {
        if (T* instance = Find<T>()) return *instance;
        ThrowUnbound(typeid(T));
    }

    /// Destroys what it owns, newest first.
    void Clear();

private:
    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> instance;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    [[noreturn]] static void ThrowUnbound(const std::type_info& type);

    void Set(std::size_t slot, void* instance);

    const Container* _fallback;
    std::vector<void*> _instances;
    std::vector<Owned> _owned;
};

}  // namespace engine
