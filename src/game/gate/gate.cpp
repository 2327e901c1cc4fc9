/*
 * Counts the `GateInteractor`s at the entrance and sets the animator's `Open` flag to match.
 */
#include "game/gate/gate.h"

#include "engine/animation/animator.h"

namespace ShopSystem {

using InteractableSystem::IInteractor;

REGISTER_TYPE(Gate);
REGISTER_TYPE(GateInteractor);

namespace {

const ParameterId kOpen = ParameterIdOf("Open");

}  // namespace

void Gate::InteractionStart(IInteractor& interactor) {
    if (!interactor.As<GateInteractor>()) return;
    ++_interactorCount;
    OpenGate();
}

void Gate::InteractionEnd(IInteractor& interactor) {
    // The kind is tested first, so that others leave the count alone. With two inside, the first
    // exit gives 1 and the gate stays open; the second gives 0 and closes it.
    if (interactor.As<GateInteractor>() && --_interactorCount <= 0) CloseGate();
}

void Gate::OpenGate() {
    Animator->SetBool(kOpen, true);
}

void Gate::CloseGate() {
    Animator->SetBool(kOpen, false);
}

void Gate::ListFields(Fields& fields) {
    fields("Animator", Animator);
}

}  // namespace ShopSystem
