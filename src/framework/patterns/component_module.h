#pragma once

#include "framework/prelude.h"

/// The common base of a main component and its modules.
class BaseComponent : public Component {};

/// A part of a main component `T` that stands on the same node.
template <class T>
class ComponentModule : public BaseComponent {
public:
    virtual void Initialize() {
        if (!std::exchange(_hasInitialized, true)) BaseComp = GetNode().template Get<T>();
    }

    virtual void ResetComponent() {}

protected:
    T* BaseComp = nullptr;

private:
    bool _hasInitialized = false;
};
