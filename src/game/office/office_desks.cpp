/*
 * Opens a desk's panel when a player's interactor arrives and closes it when that interactor
 * leaves; other interactors pass without effect.
 */
#include "game/office/office_desks.h"

#include "game/office/hr_upgrades_ui_controller.h"
#include "game/office/player_upgrades_ui_controller.h"
#include "game/player/player_interactor.h"

namespace ShopSystem::Office {

template <class Panel>
void DeskInteractable<Panel>::InteractionStart(InteractableSystem::IInteractor& interactor) {
    if (interactor.As<Units::Players::PlayerInteractor>()) _panel->OpenUpgradesUI();
}

template <class Panel>
void DeskInteractable<Panel>::InteractionEnd(InteractableSystem::IInteractor& interactor) {
    if (interactor.As<Units::Players::PlayerInteractor>()) _panel->CloseUpgradesUI();
}

// The method bodies stand in this source file alone, so a further panel type needs a line here
// too, or its desk will not link.
template class DeskInteractable<PlayerUpgradesUiController>;
template class DeskInteractable<HrUpgradesUiController>;

REGISTER_TYPE(PlayerUpgradesInteractable);
REGISTER_TYPE(HrInteractable);

}  // namespace ShopSystem::Office
