#pragma once

#include <gtest/gtest.h>

#include "game/shelves/shelf.h"
#include "support/test_world.h"

namespace support {

inline constexpr int kFrameRates[] = {60, 30, 15};

/// A bare floor with the store's own people and fixtures on it, all still locked: Shelf, Shelf2 and Counter
/// of wide-leaf plants, Checkout and Checkout2, VipShelf and VipShelf2 for wide-leaf plants, and
/// VipSucculent. The controllers are on Services.
class SmallShop : public TestWorld {
public:
    explicit SmallShop(int framesPerSecond = 60);

    template <class T>
    T& Controller() {
        return At<T>("Services");
    }
    /// Unlocks a fixture, as buying it does.
    void Buy(std::string_view fixture) { At<UnlockableSystem::IUnlockable>(fixture).Unlock(); }
    void Stock(std::string_view shelf, int count);
    int StockOf(std::string_view shelf) { return At<ShopSystem::Shelf>(shelf).GetItemCount(); }

    void PutPlayerAt(std::string_view node) { NodeAt("Player").SetPosition(NodeAt(node).Position()); }
    void SendPlayerAway() { PutPlayerAt("Corner"); }

    /// The objects of a pooled type that are out in the shop.
    template <class T>
    std::vector<T*> Present() {
        return Scene::Current().FindAll<T>();
    }
    /// The game time that it takes for the condition to hold; the test fails if it does not come to.
    double TimeUntil(const std::function<bool()>& condition, double seconds = 60);
};

}  // namespace support
