#pragma once

#include "game/interaction/interactor.h"

namespace ShopSystem::Office {

class HrUpgradesUiController;
class PlayerUpgradesUiController;

/// The trigger in front of a desk: its panel is open while the player stands there.
template <class Panel>
class DeskInteractable : public Component, public InteractableSystem::IInteractable {
public:
    void InteractionStart(InteractableSystem::IInteractor& interactor) override;
    void InteractionEnd(InteractableSystem::IInteractor& interactor) override;

    void ListFields(Fields& fields) override { fields.Inject(_panel); }

private:
    Panel* _panel = nullptr;
};

using PlayerUpgradesInteractable = DeskInteractable<PlayerUpgradesUiController>;
using HrInteractable = DeskInteractable<HrUpgradesUiController>;

}  // namespace ShopSystem::Office
