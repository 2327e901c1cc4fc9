#pragma once

#include "game/interaction/interactor.h"

namespace engine {
class Animator;
}

namespace ShopSystem {

/// Marks a character for whom the gate opens.
class GateInteractor : public InteractableSystem::Interactor {};

/// The entrance, which stays open until the last one has passed.
class Gate : public Component, public InteractableSystem::IInteractable {
public:
    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;
    void OpenGate();
    void CloseGate();

    void ListFields(Fields& fields) override;

private:
    int _interactorCount = 0;
    engine::Animator* Animator = nullptr;
};

}  // namespace ShopSystem
