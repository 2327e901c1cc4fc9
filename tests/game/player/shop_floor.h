#pragma once

#include "../stacks/stock_room.h"
#include "game/player/player.h"
#include "game/player/player_stack_controller.h"
#include "game/storage/storage_shelf.h"
#include "support/finger.h"

namespace support {

/// The stock room with a player who carries 4, a counter of cacti, and staff who stay where they are put.
class ShopFloor : public StockRoom {
public:
    static constexpr Vec3 kAtCounter{0, 0, -5};
    static constexpr Vec3 kAtShelf{5, 0, 0};
    static constexpr Vec3 kAtBin{-5, 0, 0};

    explicit ShopFloor(int framesPerSecond = 60);

    Units::Players::Player& Player() { return At<Units::Players::Player>("Player"); }
    ShopSystem::StackArea& Carried() { return Area("Player"); }
    ShopSystem::StorageShelf& Counter() { return At<ShopSystem::StorageShelf>("Counter"); }
    bool IsFullMarkerShown() { return NodeAt("CarriedStack/Full").IsActive(); }

    /// Puts the player where the camera shows him there, and lets this much time pass.
    void StandAt(Vec3 place, double seconds);
    /// Presses the joystick and holds it all the way in this direction.
    void Steer(Vec2 direction);

    Finger finger;
};

}  // namespace support
