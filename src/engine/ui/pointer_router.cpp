/*
 * Turns the touches of a frame into calls on listeners. A press looks for the node under the
 * finger and notes a grip for each active listener there. Drags and releases then go by the
 * finger's grips, not by what lies under it, and the release drops them. Overlay buttons take
 * precedence: a touch on one is given no graphic and so no target.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

PointerListener* AsActiveListener(Component& component) {
    return component.IsActive() ? dynamic_cast<PointerListener*>(&component) : nullptr;
}

// The search starts at the graphic's own node. A null graphic gives no node.
const Node* ListeningNode(const Graphic* graphic) {
    for (const Node* node = graphic ? &graphic->GetNode() : nullptr; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (AsActiveListener(*component)) return node;
    return nullptr;
}

PointerEvent EventOf(const Touch& touch) {
    return {touch.fingerId, touch.position};
}

}  // namespace

void PointerRouter::Step() {
    Input& input = Input::Current();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Stationary) continue;
        const bool isOnOverlay = Overlay::Current().Catches(touch.position);
        const Graphic* graphic = isOnOverlay ? nullptr : SystemOf<UiSystem>().GraphicAt(touch.position);
        input.SetOverInterface(touch.fingerId, isOnOverlay || graphic);

        const Node* target = ListeningNode(graphic);
        // A cancelled touch passes no target, so its listeners hear the release but no click.
        if (touch.HasEnded())
            Release(touch, touch.phase == TouchPhase::Ended ? target : nullptr);
        else if (touch.phase == TouchPhase::Moved)
            Drag(touch);
        else if (target)
            Press(touch, *target);
    }
}

void PointerRouter::Press(const Touch& touch, const Node& target) {
    // All are noted before any is told, since a listener may add components to its node.
    const std::size_t first = _grips.size();
    for (const auto& component : target.Components())
        if (PointerListener* listener = AsActiveListener(*component))
            _grips.push_back({touch.fingerId, component.get(), listener});
    // Starts at the first new grip, so those of other fingers are not told of this press.
    for (std::size_t i = first; i < _grips.size(); ++i)
        Guarded([&] { _grips[i].listener->OnPointerDown(EventOf(touch)); });
}

void PointerRouter::Drag(const Touch& touch) {
    // The handle is tested before the raw `listener` is used, since both stand for the same
    // component.
    for (const Grip& grip : _grips)
        if (grip.fingerId == touch.fingerId && grip.component && grip.component->IsActive())
            Guarded([&] { grip.listener->OnPointerDrag(EventOf(touch)); });
}

void PointerRouter::Release(const Touch& touch, const Node* target) {
    for (const Grip& grip : _grips) {
        if (grip.fingerId != touch.fingerId || !grip.component) continue;
        Guarded([&] { grip.listener->OnPointerUp(EventOf(touch)); });
        // Tested after `OnPointerUp`, so a listener that was switched off by then gets no click.
        if (grip.component->IsActive() && &grip.component->GetNode() == target)
            Guarded([&] { grip.listener->OnPointerClick(EventOf(touch)); });
    }
    // Erased after the loop, which must not lose elements while it runs.
    std::erase_if(_grips, [&](const Grip& grip) { return grip.fingerId == touch.fingerId; });
}

}  // namespace engine
