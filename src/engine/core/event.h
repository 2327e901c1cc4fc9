#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"

namespace engine {

/// A list of handlers, called in the order in which they were added.
///
///     OnItemSold.Add(this, &UseRegisterObjective::ItemSold);
///     OnItemSold(product);
///
/// A handler may add or remove handlers: one that is added waits for the next raising, one that is removed
/// is not called any more. Nor is one whose owner, a node or component, has been destroyed.
template <class... Args>
class Event {
public:
    /// Adding the same member twice makes it run twice.
    template <class Owner, class Result, class Class>
    void Add(Owner* owner, Result (Class::*member)(Args...)) {
        Class* target = owner;
        _handlers.push_back({IdentityOf(owner), KeyOf(member), LifeOf(owner),
                             [target, member](Args... args) { (target->*member)(args...); }});
    }

    /// For a lambda, which only `RemoveAll` takes away again.
    template <class Owner>
    void Add(Owner* owner, Callback<void(Args...)> handler) {
        _handlers.push_back({IdentityOf(owner), {}, LifeOf(owner), handler});
    }

    /// Takes away one registration, if there is any.
    template <class Owner, class Result, class Class>
    void Remove(Owner* owner, Result (Class::*member)(Args...)) {
        const MemberKey key = KeyOf(member);
        for (Handler& handler : _handlers) {
            if (!handler.IsGone() && handler.owner == IdentityOf(owner) && handler.member == key) {
                handler.removed = true;
                break;
            }
        }
        Tidy();
    }

    template <class Owner>
    void RemoveAll(Owner* owner) {
        for (Handler& handler : _handlers) handler.removed |= handler.owner == IdentityOf(owner);
        Tidy();
    }

    void Clear() {
        for (Handler& handler : _handlers) handler.removed = true;
        Tidy();
    }

    bool HasHandlers() const {
        for (const Handler& handler : _handlers)
            if (!handler.IsGone()) return true;
        return false;
    }

    /// A handler that throws ends the delivery; the exception passes to the raiser.
    void operator()(Args... args) {
        const Raising raising(*this);
        for (std::size_t i = 0, count = _handlers.size(); i < count; ++i) {
            if (_handlers[i].IsGone()) continue;
            // A copy, because the list may grow, and so move, while the handler runs.
            const Callback<void(Args...)> call = _handlers[i].call;
            call(args...);
        }
    }

private:
    using MemberKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Handler {
        const void* owner;
        MemberKey member;
        Lifetime life;
        Callback<void(Args...)> call;
        bool removed = false;

        bool IsGone() const { return removed || life.HasEnded(); }
    };

    struct Raising {
        explicit Raising(Event& raised) : event(raised) { ++event._raisings; }
        ~Raising() {
            --event._raisings;
            event.Tidy();
        }
        Event& event;
    };

    template <class Member>
    static MemberKey KeyOf(Member member) {
        static_assert(sizeof(Member) == sizeof(MemberKey));
        MemberKey key;
        std::memcpy(key.data(), &member, sizeof(Member));
        return key;
    }

    /// The same address through whichever base the owner is seen.
    template <class Owner>
    static const void* IdentityOf(const Owner* owner) {
        if constexpr (std::is_polymorphic_v<Owner>)
            return dynamic_cast<const void*>(owner);
        else
            return owner;
    }

    static Lifetime LifeOf(const Object* owner) { return owner->Life(); }
    static Lifetime LifeOf(const void*) { return {}; }

    void Tidy() {
        if (_raisings == 0) std::erase_if(_handlers, [](const Handler& handler) { return handler.IsGone(); });
    }

    std::vector<Handler> _handlers;
    int _raisings = 0;
};

}  // namespace engine
