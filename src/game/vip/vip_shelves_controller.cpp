/*
 * Keeps two records of opened VIP shelves: a stored preference for each kind, and a list of the
 * shelves opened in this run. Opening a shelf updates both and raises the customer limit. The
 * random choice of a kind reads the preferences while the lookup by kind reads the list, so a kind
 * may be chosen that has no shelf in the list.
 */
#include "game/vip/vip_shelves_controller.h"

#include "engine/storage/preferences.h"
#include "game/vip/vip_shelf.h"
#include "game/vip_customers/vip_customer_controller.h"

namespace ShopSystem {
namespace {

std::string UnlockedKey(StackType kind) {
    return "Unlocked " + std::string(NameOf(kind));
}

}  // namespace

REGISTER_TYPE(VipShelvesController);

void VipShelvesController::ListFields(Fields& fields) {
    fields.Inject(_vipCustomerController);
}

void VipShelvesController::UnlockedVipShelf(VipShelf& vipShelf, bool onLoad) {
    Preferences& preferences = Service<Preferences>();
    if (const std::string key = UnlockedKey(vipShelf.StackType); !preferences.HasKey(key))
        preferences.SetInt(key, 1);

    // A shelf reported twice must not raise the customer limit twice.
    if (std::ranges::count(_vipShelves, &vipShelf) > 0) return;
    _vipShelves.push_back(&vipShelf);
    _vipCustomerController->IncreaseVipCustomerLimit(vipShelf.CustomerAttraction, onLoad);
}

StackType VipShelvesController::PickRandomVipShelfType() const {
    static const std::string succulentKey = UnlockedKey(StackType::Succulent);
    const bool offersSucculents = Service<Preferences>().HasKey(succulentKey);
    // Wide leaf is the fallback and is returned whether or not its own key was ever written.
    return offersSucculents && Random::Range(0, 2) == 1 ? StackType::Succulent : StackType::WideLeaf;
}

std::vector<VipShelf*> VipShelvesController::GetUnlockedVipShelvesByType(StackType type) const {
    std::vector<VipShelf*> shelves;
    for (VipShelf* shelf : _vipShelves)
        if (shelf->StackType == type) shelves.push_back(shelf);
    return shelves;
}

}  // namespace ShopSystem
