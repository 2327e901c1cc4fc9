#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "game/office/upgrade_data.h"

namespace CurrencySystem {
class CurrencyManager;
class MoneyStackArea;
}  // namespace CurrencySystem
namespace ObjectiveSystem {
class Arrow3D;
class ObjectiveController;
}  // namespace ObjectiveSystem
namespace ShopSystem {
class Checkout;
class Shelf;
class StackArea;
class StorageShelf;
class TrashBin;
class VipShelf;
}  // namespace ShopSystem
namespace UnlockableSystem {
class PurchasableWorldObject;
}
namespace Units::Players {
class Player;
}

namespace autoplay {

using Area = UnlockableSystem::PurchasableWorldObject;

/// One row of an office panel.
struct Track {
    ShopSystem::Office::UpgradeOffer Offer() const { return offerAt(level()); }

    std::string name;
    const Node* desk;
    const Node* button;
    std::function<int()> level;
    std::function<ShopSystem::Office::UpgradeOffer(int level)> offerAt;
};

/// The running store as the bot sees it, which is for reading only. The lists hold what has yet to be bought
/// as well: a fixture is open when its node is active.
struct Store {
    Store();

    int Wallet() const;
    int MoneyInPiles() const;
    int AreasOnSale() const;
    bool IsTutorialDone() const;
    bool IsEverythingBought() const;

    const Units::Players::Player& player;
    const ShopSystem::StackArea& hands;
    const CurrencySystem::CurrencyManager& currency;
    const ObjectiveSystem::ObjectiveController& tutorial;
    const ObjectiveSystem::Arrow3D& arrow;
    const ShopSystem::TrashBin& bin;
    std::vector<const Area*> areas;
    std::vector<const ShopSystem::StorageShelf*> counters;
    std::vector<const ShopSystem::Shelf*> shelves;
    std::vector<const ShopSystem::Checkout*> checkouts;
    std::vector<const ShopSystem::VipShelf*> vipShelves;
    std::vector<const CurrencySystem::MoneyStackArea*> piles;
    std::vector<Track> tracks;
};

bool IsOnSale(const Area& area);

/// What lies on a VIP shelf: the plant that is being upgraded, or garbage.
const ShopSystem::StackArea& TopOf(const ShopSystem::VipShelf& shelf);

}  // namespace autoplay
