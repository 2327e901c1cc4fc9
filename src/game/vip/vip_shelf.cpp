/*
 * Runs a VIP station, from opening it and moving its queue to clearing what an upgrade leaves
 * behind. Both forms of `GenerateGarbage` end in `DropGarbage`, which puts the item on the stack
 * and opens the stack to the player. `StartCollectGarbage` then fills a ring and hands the item
 * over, while `EndCollectGarbage` closes the attempt, finished or cancelled. The two share
 * `_isCollectingGarbage` and `_source`, which allow one attempt at a time.
 */
#include "game/vip/vip_shelf.h"

#include "game/events/game_events.h"
#include "game/player/player_interactor.h"
#include "game/player/player_stack_controller.h"
#include "game/products/garbage.h"
#include "game/vip/vip_shelf_stack_controller.h"
#include "game/vip/vip_shelf_trash_ui.h"
#include "game/vip/vip_shelf_visual.h"
#include "game/vip/vip_shelves_controller.h"
#include "game/vip_customers/vip_customer_npc.h"

namespace ShopSystem {

REGISTER_TYPE(VipShelf);
REGISTER_TYPE(VipShelfQueue);

void VipShelf::ListFields(Fields& fields) {
    MoneyGenerator::ListFields(fields);
    fields.Inject(_vipShelvesController);
    fields.Inject(_garbageFactory);
    fields.Required("StackType", StackType);
    fields("CustomerAttraction", CustomerAttraction);
    fields("ShelfVisual", ShelfVisual);
    fields("vipShelfQueue", vipShelfQueue);
}

void VipShelf::InitOnLoad(bool isUnlocked) {
    // The flag lets the controller tell a restored shelf from one bought just now, which `Unlock`
    // opens with false.
    if (isUnlocked) Open(true);
}

void VipShelf::Open(bool onLoad) {
    _vipShelvesController->UnlockedVipShelf(*this, onLoad);
    _isOpen = true;
}

void VipShelf::AssignCustomer(VipCustomerNpc& npc) {
    vipShelfQueue->CustomerNpcs.Join(npc, vipShelfQueue->GetNode());
}

VipShelf::VipCustomerNpc& VipShelf::GetNextCustomer() {
    return vipShelfQueue->CustomerNpcs.Advance(vipShelfQueue->GetNode());
}

bool VipShelf::HasGarbage() const {
    return ShelfVisual->StackController().HasStackable();
}

void VipShelf::GenerateMoney(const Product& product) {
    Extensions::CreateMoneyCollectables(*this, product, true);
}

void VipShelf::GenerateGarbage(VipCustomerNpc& npc, VipShelfStackController& stackController) {
    DropGarbage(npc.StackArea().GetNode().Position(), stackController);
}

// Differs from the other form only in the start of the jump: the shelf's own stack instead of the
// customer's.
void VipShelf::GenerateGarbage(VipShelfStackController& stackController) {
    DropGarbage(stackController.StackArea().GetNode().Position(), stackController);
}

void VipShelf::DropGarbage(Vec3 from, VipShelfStackController& stackController) {
    Garbage& garbage = _garbageFactory->GetProduct(0);
    garbage.OnRelease(from, &stackController.StackArea().GetNode());
    stackController.StackArea().AddItem(garbage, false);
    stackController.canTransferToPlayer = true;
    ShelfVisual->VipShelfTrashUi->SetTrashUi(true);
    GameEvents::OnGarbageGenerated();
}

Task VipShelf::StartCollectGarbage(Units::Players::PlayerInteractor& playerInteractor,
                                   VipShelfStackController& stackController, std::stop_source source) {
    auto& carrier = playerInteractor.PlayerStackController();
    // A full carrier has no room for the garbage, so the ring doesn't even start. The flag keeps a
    // second call from running a second ring over the first.
    if (_isCollectingGarbage || carrier.StackArea().IsFull()) co_return;
    // Copies of a stop source share one stop state, so a stop requested through `_source` is seen
    // by the local `source` and by the token passed to the ring.
    _source = source;
    _isCollectingGarbage = true;

    co_await ShelfVisual->VipShelfTrashUi->TrashFill(source.get_token());
    // `EndCollectGarbage` has already cleared the flag by now, and a newer attempt may have
    // replaced `_source`. That is why the local copy is tested and no member is touched.
    if (source.stop_requested()) co_return;
    carrier.OnPlayerTriggerEnter(static_cast<IStackTransferer&>(stackController));
    EndCollectGarbage(false);
}

void VipShelf::EndCollectGarbage(bool cancelled) {
    // Reads and clears the flag in one step, so a repeated call does nothing. After a finished
    // collection, for example, the player's exit still calls this with true, and no stop is
    // requested.
    if (!std::exchange(_isCollectingGarbage, false)) return;
    if (cancelled)
        _source.request_stop();
    else
        ShelfVisual->VipShelfTrashUi->SetTrashUi(false);
}

}  // namespace ShopSystem
