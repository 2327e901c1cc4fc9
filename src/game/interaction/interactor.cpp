/*
 * Turns trigger contacts into meetings: it looks for an `IInteractable` on the other node and
 * passes over nodes that have none.
 */
#include "game/interaction/interactor.h"

#include "engine/physics/trigger.h"

namespace InteractableSystem {

Trigger& Interactor::Collider() const {
    return GetNode().Require<Trigger>();
}

void Interactor::OnTriggerEnter(Trigger& other) {
    // Goes through the virtual `TriggerEnter` and not straight to the fixture, so that a derived
    // interactor can change what a meeting does.
    if (auto* interactable = other.GetNode().Get<IInteractable>()) TriggerEnter(*this, *interactable);
}

void Interactor::OnTriggerExit(Trigger& other) {
    if (auto* interactable = other.GetNode().Get<IInteractable>()) TriggerExit(*this, *interactable);
}

}  // namespace InteractableSystem
