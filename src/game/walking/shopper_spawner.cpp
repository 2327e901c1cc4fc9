/*
 * Runs one spawning loop that fills the store up to its limit and then ends; a raised limit or a
 * departure starts it again.
 */
#include "game/walking/shopper_spawner.h"

#include "engine/navigation/nav_system.h"
#include "game/walking/shopper.h"
#include "game/walking/wardrobe.h"

namespace Units {
namespace {

constexpr float kCheckInterval = 0.5f;

}  // namespace

void ShopperSpawner::ListFields(Fields& fields) {
    fields("entrance", entrance);
    fields("exit", exit);
    fields("_maxCustomerLimit", _maxCustomerLimit);
}

void ShopperSpawner::OnFirstFrame() {
    CallAfter(kCheckInterval, [this] { StartGenerating(); });
}

void ShopperSpawner::RaiseLimit(int amount, bool onLoad) {
    // With a maximum of 10, a limit of 9 raised by 3 becomes 12, and later raises are ignored.
    if (_customerLimit >= _maxCustomerLimit) return;
    _customerLimit += amount;
    if (!onLoad) StartGenerating();
}

void ShopperSpawner::LetIn(Shopper& shopper) {
    shopper.OnRelease(SystemOf<NavSystem>().FindClearSpot(Entrance().Position(), shopper.Agent->Radius()),
                      &GetNode());
    Wardrobe::Dress(shopper);
}

void ShopperSpawner::CountDeparture() {
    --_activeCustomerCount;
    StartGenerating();
}

void ShopperSpawner::StartGenerating() {
    // A running loop reads the limit and the count afresh, so it needs no second one beside it.
    if (!_generateLoop.IsRunning()) _generateLoop = StartRoutine(CustomerGenerateLoopRoutine());
}

Routine ShopperSpawner::CustomerGenerateLoopRoutine() {
    while (_activeCustomerCount < _customerLimit) {
        // Checked every half second, so a spawn can come about that much late.
        while (Time::Now() + Time::kTolerance < _lastGeneratedTime + GenerateDelay())
            co_await Seconds(kCheckInterval);
        _lastGeneratedTime = Time::Now();
        Spawn();
    }
}

}  // namespace Units
