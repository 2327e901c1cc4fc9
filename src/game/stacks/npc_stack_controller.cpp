/*
 * Hangs the character's own area under its snap point, if there is one, and follows each Give with
 * the shake that the derived class defines.
 */
#include "game/stacks/npc_stack_controller.h"

namespace Units {

void NpcStackController::UseArea(ShopSystem::StackArea& area) {
    _stackArea = &area;
    if (_stackAreaSnapPoint) area.GetNode().SetParent(_stackAreaSnapPoint);
}

void NpcStackController::Give(IStackCollector& collector) {
    StackGiver::Give(collector);
    HandleStackCollectorShaking(collector);
}

void NpcStackController::ListFields(Fields& fields) {
    fields.Optional("_stackAreaSnapPoint", _stackAreaSnapPoint);
}

}  // namespace Units
