#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

enum class PointerEventType { Down, Drag, Up, Click };

/// Passes what the pointer does on its node to listeners that are added in code.
class EventTrigger : public Component, public PointerListener {
public:
    struct Entry {
        PointerEventType type;
        Event<const PointerEvent&> listeners;
    };

    /// A deque, so that a listener may append an entry while its own is being raised.
    std::deque<Entry> entries;

    void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventType::Down, event); }
    void OnPointerDrag(const PointerEvent& event) override { Raise(PointerEventType::Drag, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventType::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventType::Click, event); }

private:
    void Raise(PointerEventType type, const PointerEvent& event);
};

}  // namespace engine
