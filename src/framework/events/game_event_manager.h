#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

/// Marks what may travel on the bus.
struct IEventParameter {
    virtual ~IEventParameter() = default;
};

/// A member function of an object; two are equal when both object and member are.
class Subscription {
public:
    template <auto Member, class Target>
    static Subscription Of(Target* target) {
        return {target, [](void* object, IEventParameter* payload) {
                    (static_cast<Target*>(object)->*Member)(payload);
                }};
    }

    void operator()(IEventParameter* payload) const { _call(_target, payload); }
    bool operator==(const Subscription&) const = default;

private:
    using Call = void (*)(void*, IEventParameter*);

    Subscription(void* target, Call call) : _target(target), _call(call) {}

    void* _target;
    Call _call;
};

/// The names of the events on the bus, by channel.
struct GameEvent {
    struct System {
        static constexpr auto ONSCENELOADINGSTART = "ONSCENELOADINGSTART";
        static constexpr auto ONSCENELOADINGCOMPLETED = "ONSCENELOADINGCOMPLETED";
    };
};

/// The string-keyed bus. The channel type only separates name spaces. A handler that subscribes or
/// unsubscribes changes only later publications.
class GameEventManager {
public:
    template <class Channel>
    static void Publish(const std::string& name, IEventParameter* payload) {
        Publish(typeid(Channel), name, payload);
    }

    template <class Channel>
    static void Subscribe(const std::string& name, Subscription handler) {
        events[typeid(Channel)][name].push_back(handler);
    }

    template <class Channel>
    static void Unsubscribe(const std::string& name, Subscription handler) {
        Unsubscribe(typeid(Channel), name, handler);
    }

private:
    static void Publish(std::type_index channel, const std::string& name, IEventParameter* payload);
    static void Unsubscribe(std::type_index channel, const std::string& name, Subscription handler);

    static inline std::map<std::type_index, std::map<std::string, std::vector<Subscription>>> events;
};
