#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class PointerListener;
struct Touch;

/// Delivers each frame's touches to the `PointerListener`s of the canvases.
class PointerRouter {
public:
    void Step();

private:
    /// A listener that has heard a finger come down.
    struct Grip {
        int fingerId;
        Handle<Component> component;
        PointerListener* listener;
    };

    void Press(const Touch& touch, const Node& target);
    void Drag(const Touch& touch);
    void Release(const Touch& touch, const Node* target);

    std::vector<Grip> _grips;
};

}  // namespace engine
