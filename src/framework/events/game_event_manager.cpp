/*
 * Delivers events to the handlers stored by channel and name, and takes handlers off again.
 */
#include "framework/events/game_event_manager.h"

#include <algorithm>

void GameEventManager::Publish(std::type_index channel, const std::string& name, IEventParameter* payload) {
    if (!events.contains(channel) || !events[channel].contains(name)) return;
    // Runs over a copy, since a handler may change the list while it is being called.
    for (const Subscription& handler : std::vector(events[channel][name])) handler(payload);
}

void GameEventManager::Unsubscribe(std::type_index channel, const std::string& name, Subscription handler) {
    // These lookups create missing entries; the erasures below remove them again when the name was
    // unknown.
    auto& names = events[channel];
    auto& handlers = names[name];
    if (handlers.empty())
        names.erase(name);
    else if (const auto found = std::ranges::find(handlers, handler); found != handlers.end())
        handlers.erase(found);
    if (names.empty()) events.erase(channel);
}
