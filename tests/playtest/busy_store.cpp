/*
 * Brings the store to a full load and then keeps it there frame by frame. The constructor writes
 * the save, boots, looks up shelves and piles, and warms up with the same `Play` and `Tidy` that
 * callers go on using. `_bundlesTaken` and the bundles still on the piles together make the
 * earnings, so code that moves bundles by hand has to keep that sum right.
 */
#include "playtest/busy_store.h"

#include "engine/navigation/nav_agent.h"
#include "game/collectables/collectables_manager.h"
#include "game/customers/customer_npc.h"
#include "game/money/money_stack.h"
#include "game/money/money_stack_area.h"
#include "game/staff/employee_npc.h"
#include "game/vip/vip_shelf.h"
#include "game/vip/vip_shelf_stack_controller.h"
#include "game/vip/vip_shelf_trash_ui.h"
#include "game/vip/vip_shelf_visual.h"
#include "game/vip_customers/vip_customer_npc.h"
#include "playtest/prepared_save.h"

namespace playtest {
namespace {

using CurrencySystem::MoneyStackArea;

constexpr int kWarmUpSeconds = 240;
constexpr int kHighPile = 48;
constexpr Vec3 kHallFront{0, 0, 6};
constexpr Vec3 kHallBack{0, 0, 12};

// `walking` is added to, not set, so one counter can run through several calls.
template <class Npc>
int Count(int& walking) {
    const std::vector<Npc*> people = Scene::Current().FindAll<Npc>();
    for (const Npc* npc : people) walking += npc->GetNode().template Require<NavAgent>().Velocity() != kZero;
    return static_cast<int>(people.size());
}

}  // namespace

BusyStore::BusyStore() : StoreWorld(kFramesPerSecond), _from(kHallFront), _to(kHallBack) {
    // The save has to be written before the boot, and the shelves and piles can be found once the
    // store is open.
    SaveFullStore();
    Boot();
    _vipShelves = Scene::Current().FindAll<ShopSystem::VipShelf>();
    _piles = Scene::Current().FindAll<MoneyStackArea>();
    if (!WalkTo(_from)) throw std::runtime_error("the player cannot reach the hall");

    for (int second = 0; second < kWarmUpSeconds; ++second) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) Play();
        Tidy();
    }
}

void BusyStore::Play() {
    // The product falls to 0 on the line that crosses the way at `_to`, so drifting sideways does
    // not matter: going from z 6 to 12, z 11 gives 6 and z 12.1 gives -0.6. Turning at exactly 0
    // also keeps the stick from getting a direction of no length.
    if (dot(_to - PlayerPosition(), _to - _from) <= 0) std::swap(_from, _to);
    HoldStick(_to - PlayerPosition());
    Step();
}

void BusyStore::Tidy() {
    for (const ShopSystem::VipShelf* shelf : _vipShelves) {
        ShopSystem::VipShelfStackController& top = shelf->ShelfVisual->StackController();
        if (!top.OffersGarbage()) continue;
        top.StackArea().ResetAllItems();
        top.canTransferToPlayer = false;
        shelf->ShelfVisual->VipShelfTrashUi->SetTrashUi(false);
    }
    for (MoneyStackArea* pile : _piles) {
        if (pile == _neglected || pile->GetItemCount() < kHighPile) continue;
        // Counted before the reset: 50 bundles taken here leave `BundlesEarned` as it was.
        _bundlesTaken += pile->GetItemCount();
        pile->ResetAllItems();
    }
}

void BusyStore::NeglectPile(int bundles) {
    MoneyStackArea& pile = *std::ranges::min(_piles, {}, [](const MoneyStackArea* candidate) {
        return distance(candidate->GetNode().Position(), kHallFront);
    });
    _neglected = &pile;
    // Heaped bundles are not earnings: 100 of them add 100 to the census and take 100 off here.
    _bundlesTaken -= bundles;
    for (int i = 0; i < bundles; ++i) {
        CollectableSystem::CollectableItem& bundle =
            Get<CollectableSystem::CollectablesManager>().SpawnCollectable(
                CollectableSystem::CollectableType::Money, pile.GetNode().Position(), &pile.GetNode());
        pile.AddItem(dynamic_cast<CurrencySystem::MoneyStack&>(bundle), false);
    }
    for (int frame = 0; frame < kFramesPerSecond; ++frame) Play();
}

BusyStore::Census BusyStore::TakeCensus() const {
    Census census;
    census.customers = Count<Units::CustomerNpcs::CustomerNpc>(census.walking);
    census.vips = Count<Units::VipCustomerNpcs::VipCustomerNpc>(census.walking);
    census.employees = Count<Units::EmployeeNpcs::EmployeeNpc>(census.walking);
    for (const MoneyStackArea* pile : _piles) census.bundles += pile->GetItemCount();
    return census;
}

int BusyStore::BundlesEarned() const {
    return _bundlesTaken + TakeCensus().bundles;
}

}  // namespace playtest
