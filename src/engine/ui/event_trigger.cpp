/*
 * Raises the entries that match an event's type, in order; entries appended meanwhile wait for the
 * next event, as the count is taken first.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

REGISTER_TYPE(EventTrigger);

void EventTrigger::Raise(PointerEventType type, const PointerEvent& event) {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (entries[i].type == type) entries[i].listeners(event);
}

}  // namespace engine
