#pragma once

#include "framework/prelude.h"

namespace InteractableSystem {

class IInteractor;

/// A fixture's side of a meeting. It stands on the node of the fixture's trigger, hears of every interactor
/// that touches that, and picks out the kinds it deals with.
class IInteractable {
public:
    virtual void InteractionStart(IInteractor& interactor) = 0;
    virtual void InteractionEnd(IInteractor& interactor) = 0;

protected:
    ~IInteractable() = default;
};

/// A character's side of a meeting.
class IInteractor {
public:
    virtual void TriggerEnter(IInteractor& interactor, IInteractable& interactable) {
        interactable.InteractionStart(interactor);
    }
    virtual void TriggerExit(IInteractor& interactor, IInteractable& interactable) {
        interactable.InteractionEnd(interactor);
    }

    /// Null for an interactor of another kind.
    template <class Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(this);
    }

protected:
    ~IInteractor() = default;
};

/// Introduces a character to the fixtures that the trigger on its node touches.
class Interactor : public Component, public IInteractor {
public:
    Trigger& Collider() const;

    void OnTriggerEnter(Trigger& other) override;
    void OnTriggerExit(Trigger& other) override;

    IInteractable* CurrentInteractable = nullptr;
};

}  // namespace InteractableSystem
