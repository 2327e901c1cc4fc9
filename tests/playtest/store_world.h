#pragma once

#include "game/player/player.h"
#include "game/unlocking/purchasable_world_object.h"
#include "support/finger.h"
#include "support/test_world.h"

namespace playtest {

/// The shipped game without a window: the real start-up and the real store, on fake devices and a backend
/// that accepts everything. A saved game comes from a data folder, or from prepared_save.h:
///
///     StoreWorld world(30);
///     SaveTutorialDone();
///     world.Boot();
///     world.WalkTo(world.Area("shelf_wide_leaf_3").MarkerPosition());
class StoreWorld : public support::TestWorld {
public:
    using PurchasableWorldObject = UnlockableSystem::PurchasableWorldObject;

    explicit StoreWorld(int framesPerSecond = 60, std::uint64_t seed = 1, const std::string& dataFolder = {});

    /// Runs the start-up scene, and the store until what is on sale shows and the objectives have begun.
    /// Throws when the store never opens.
    void Boot();

    /// What the store's installers have bound.
    template <class T>
    T& Get() const {
        return Scene::Current().Services().Resolve<T>();
    }
    Units::Players::Player& Player() const { return Get<Units::Players::Player>(); }
    Vec3 PlayerPosition() const { return Player().GetNode().Position(); }
    int Money() const;

    const std::vector<PurchasableWorldObject*>& Areas() const;
    PurchasableWorldObject& Area(std::string_view id) const;
    std::vector<PurchasableWorldObject*> AreasOnSale() const;

    // The player is moved by a finger on the joystick, and by nothing else.

    /// Holds the stick, for the next frame, the way that leads to `goal` or to the free floor nearest to it.
    /// True once the player is there: the stick is then let go.
    bool SteerTowards(Vec3 goal);
    void LetGo();
    /// Steers and steps until the player stands there. False when that takes too long.
    bool WalkTo(Vec3 goal, double seconds = 30);

protected:
    void HoldStick(Vec3 direction);

private:
    /// The direction, or past one who stands just ahead on it, as a person steps round them.
    Vec3 PastWhoeverStands(Vec3 direction) const;
    /// How near a point he has to come to be there.
    float Reach() const;

    support::Finger _thumb;
};

}  // namespace playtest
