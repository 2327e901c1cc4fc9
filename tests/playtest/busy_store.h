#pragma once

#include "playtest/store_world.h"

namespace CurrencySystem {
class MoneyStackArea;
}
namespace ShopSystem {
class Shelf;
class VipShelf;
}  // namespace ShopSystem

namespace playtest {

/// The store at its fullest, for measuring: everything is bought, all customers, VIPs and employees are in,
/// and the player paces up and down the hall. Making one plays until the pools have grown to their size.
class BusyStore : public StoreWorld {
public:
    struct Census {
        int customers = 0;
        int vips = 0;
        int employees = 0;
        int walking = 0;  ///< Of all those.
        int bundles = 0;
    };

    static constexpr int kFramesPerSecond = 60;

    BusyStore();

    /// One frame, with the player's thumb on the stick.
    void Play();
    /// Does at a stroke what the store needs a player for, so that it never silts up: takes the garbage off
    /// the VIP shelves and the money off high piles. Call it about once a second.
    void Tidy();
    /// Heaps bundles on the pile next to the player's way, and leaves that alone from then on.
    void NeglectPile(int bundles);

    Census TakeCensus() const;
    /// The bundles that sales have paid since the start.
    int BundlesEarned() const;

private:
    std::vector<ShopSystem::VipShelf*> _vipShelves;
    std::vector<CurrencySystem::MoneyStackArea*> _piles;
    const CurrencySystem::MoneyStackArea* _neglected = nullptr;
    int _bundlesTaken = 0;
    Vec3 _from;
    Vec3 _to;
};

}  // namespace playtest
