/*
 * Registers the interactor and has its stack controller and player injected, the two pointers that
 * its accessors dereference.
 */
#include "game/player/player_interactor.h"

#include "game/player/player.h"
#include "game/player/player_stack_controller.h"

namespace Units::Players {

REGISTER_TYPE(PlayerInteractor);

void PlayerInteractor::ListFields(Fields& fields) {
    fields.Inject(_playerStackController);
    fields.Inject(_player);
}

}  // namespace Units::Players
