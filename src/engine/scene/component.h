#pragma once

#include <array>
#include <bitset>
#include <string_view>

#include "engine/assets/registry.h"
#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/time/routine.h"

namespace engine {

class Fields;
class Node;
class Trigger;

/// The hooks that are called on every frame or fixed step. Only classes that override one are visited for it.
enum class Phase { FixedStep, Frame, AfterFrame, Overlay, Count };

/// A piece of behaviour on a node. It is *active* while it is enabled and its node is active.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    /// Content sets this with the member "enabled".
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActive() const { return _isActive; }
    /// Its key in the node's "components"; empty for a component added in code.
    std::string_view ContentName() const { return _contentName; }

    /// Runs it at once up to its first wait. It stops when the node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Calls the action after this much game time, unless the component has been destroyed by then.
    Task CallAfter(float seconds, Action action);

    virtual void ListFields(Fields&) {}

    /// Once, when the node is first active. All references are set, but their targets may not be created yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, at the start of the frame after it first became active, before any of the next four.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnOverlay() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Trigger& /*other*/) {}
    virtual void OnTriggerExit(Trigger& /*other*/) {}
    virtual void OnParticlesStopped() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    /// The node's world pose has changed for the first time since it was last read; only heard while active.
    /// This comes in the middle of the change: take a note, and read the pose later.
    virtual void OnMoved() {}

    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args);

    template <class T>
    static bool Register(const char* name) {
        return Registry<Component>::Add(name, []() -> std::unique_ptr<Component> { return Make<T>(); });
    }

private:
    friend class Node;
    friend class Scene;
    friend class SceneBuilder;
    friend class Scheduler;

    static constexpr auto kPhaseCount = static_cast<std::size_t>(Phase::Count);
    static constexpr int kUnlisted = -1;

    Node* _node = nullptr;
    std::string_view _contentName;
    std::bitset<kPhaseCount> _phases;
    std::array<int, kPhaseCount> _placeInPhase{kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    mutable int _runningCoroutines = 0;
    bool _hearsMoves = false;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isActive = false;
    bool _hasHadFirstFrame = false;
};

// A hook that a class leaves alone is still a member of Component. One that it has made private is not
// accessible from here, which fails the requirement as well.
#define OVERRIDES_HOOK(hook)                                 \
    !requires {                                              \
        { &T::hook } -> std::same_as<void (Component::*)()>; \
    }

template <class T, class... Args>
std::unique_ptr<T> Component::Make(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    Component& component = *made;
    component._phases[std::size_t(Phase::FixedStep)] = OVERRIDES_HOOK(OnFixedStep);
    component._phases[std::size_t(Phase::Frame)] = OVERRIDES_HOOK(OnFrame);
    component._phases[std::size_t(Phase::AfterFrame)] = OVERRIDES_HOOK(OnAfterFrame);
    component._phases[std::size_t(Phase::Overlay)] = OVERRIDES_HOOK(OnOverlay);
    component._hearsMoves = OVERRIDES_HOOK(OnMoved);
    return made;
}

#undef OVERRIDES_HOOK

class Container;

/// A component of a scene that binds the services which the scene's other components get injected.
/// Installers run in file order, when references are set and nothing has been created yet.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
