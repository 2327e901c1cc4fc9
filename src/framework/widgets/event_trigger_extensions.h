/*
 * Adds and removes listeners on an event trigger by event type. All three operations find their
 * entry through `FirstEntry`, and only adding creates one.
 */
#pragma once

#include "engine/ui/event_trigger.h"
#include "framework/prelude.h"

/// Listeners by event type. Only a trigger's first entry of that type is ever touched.
namespace TW::Kessit::Utilities::EventTriggerExtensions {

inline EventTrigger::Entry* FirstEntry(EventTrigger& trigger, PointerEventType type) {
    const auto found = std::ranges::find(trigger.entries, type, &EventTrigger::Entry::type);
    // Null means that there is no such entry. Otherwise the pointer leads into the trigger's own
    // list, so changes through it reach the trigger.
    return found == trigger.entries.end() ? nullptr : &*found;
}

template <class Owner, class Listener>
void AddListener(EventTrigger& trigger, PointerEventType type, Owner* owner, Listener listener) {
    if (!FirstEntry(trigger, type)) trigger.entries.push_back({type, {}});
    // Looks the entry up again, because the first search may have found none; by now one exists.
    FirstEntry(trigger, type)->listeners.Add(owner, listener);
}

template <class Owner, class Member>
void RemoveListener(EventTrigger& trigger, PointerEventType type, Owner* owner, Member listener) {
    // Without an entry of this type there is nothing to do, and none is made.
    if (auto* entry = FirstEntry(trigger, type)) entry->listeners.Remove(owner, listener);
}

inline void RemoveAllListeners(EventTrigger& trigger, PointerEventType type) {
    // Empties the entry but leaves it in the trigger.
    if (auto* entry = FirstEntry(trigger, type)) entry->listeners.Clear();
}

}  // namespace TW::Kessit::Utilities::EventTriggerExtensions
