/*
 * Plays the player and his carried stack through a whole shop scene. ShopFloor moves him by finger
 * or puts him at a counter, shelf or bin. The tests then read positions, item counts, saved
 * preferences and events after a set amount of time. Several repeat at different frame rates,
 * because movement and transfers must come out alike in all of them.
 */
#include "game/events/game_events.h"
#include "game/money/currency_manager.h"
#include "game/office/player_upgrades_controller.h"
#include "game/player/player_state_manager.h"
#include "shop_floor.h"
#include "support/near.h"

namespace {

using namespace ShopSystem;
using enum StackType;
using support::ShopFloor;
using testing::ElementsAre;

// Gives the last carried item's offset from the hands, so the player's own movement drops out. At
// least one item must be carried, because back() is called on the list.
Vec3 TopOfTower(ShopFloor& floor) {
    return floor.Carried().Stackables().back()->Transform().Position() -
           floor.NodeAt("Player/Hands").Position();
}

TEST(Player, GetsTheStartMoneyOnce) {
    ShopFloor floor;
    // Asks for the first-frame work by hand. Money granted twice would show as 400.
    floor.Player().OnFirstFrame();
    EXPECT_EQ(floor.At<CurrencySystem::CurrencyManager>("Services").PlayerMoney(), 200);
    EXPECT_EQ(floor.preferences.GetInt("Initial Money"), 200);
}

TEST(Player, WalksLeansAndStopsAlikeAtEveryFrameRate) {
    // Filled by the pass at 60 frames a second, which the passes at 30 and 15 must then match.
    std::optional<Vec3> standardLean;
    for (const int rate : {60, 30, 15}) {
        SCOPED_TRACE(rate);
        ShopFloor floor(rate);
        Node& player = floor.NodeAt("Player");
        const float speed = floor.Player().GetMovementSpeed();
        // With the camera turned 90 degrees about y, pushing the stick along its y axis must walk
        // the player along kRight, at full speed in spite of the camera's 50 degree pitch.
        floor.NodeAt("Camera").SetRotation(FromEuler({50, 90, 0}));
        // Put goes past the carrying capacity of 4, which allows a tower tall enough to show a
        // clear lean.
        for (int i = 0; i < 14; ++i) floor.Put(Cactus, floor.Carried());
        floor.StandAt({-10, 0, 10}, 1);

        floor.Steer({0, 1});
        // Taken after Steer has run its two frames, so the start of the walk is not part of the
        // measured two seconds.
        const Vec3 start = player.Position();
        floor.Run(2);
        EXPECT_THAT(player.Position() - start, Near(kRight * speed * 2.f, 0.01f));
        EXPECT_THAT(player.Forward(), Near(kRight));

        if (!standardLean) standardLean = TopOfTower(floor);
        EXPECT_THAT(TopOfTower(floor), Near(*standardLean, 0.01f));
        // The tower trails behind a walk towards +x. Without this check, towers that never leaned
        // would also agree with each other.
        EXPECT_LT(TopOfTower(floor).x, -0.2f);

        const Vec3 released = player.Position();
        floor.finger.Release();
        floor.Run(2);
        // The stop costs a sixtieth of a second's walk at each rate, even at 15, where one frame
        // lasts four times as long.
        EXPECT_THAT(player.Position() - released, Near(kRight * speed / 60.f));
        // The top plant is the fourteenth, with 13 below it at 0.55 each, so it comes to rest 7.15
        // above the hands.
        EXPECT_THAT(TopOfTower(floor), Near(kUp * 13.f * 0.55f, 0.01f));
    }
}

TEST(Player, StandsStillWhileInputIsDisabled) {
    ShopFloor floor;
    // Runs a frame before looking, so that the state can follow what was just changed.
    const auto isIdle = [&] {
        floor.Step();
        return floor.Player().PlayerStateManager().IsIdleState();
    };
    floor.Steer({0, 1});
    EXPECT_FALSE(isIdle());
    floor.Player().DisableInput();
    EXPECT_TRUE(isIdle());
    floor.Player().EnableInput();
    // The finger has been down all along, so walking resumes without a new press.
    EXPECT_FALSE(isIdle());
    Invoke(GameInputEvents::OnForceJoystickUp);
    EXPECT_TRUE(isIdle());
}

TEST(CarriedStack, GoesFromTheCounterToTheShelf) {
    for (const int rate : {60, 15}) {
        SCOPED_TRACE(rate);
        ShopFloor floor(rate);
        floor.Counter().Unlock();
        floor.StandAt(ShopFloor::kAtCounter, 5);
        EXPECT_EQ(floor.Carried().GetItemCount(), 4);
        EXPECT_TRUE(floor.Player().IsCarrying());
        EXPECT_TRUE(floor.IsFullMarkerShown());

        // In 1.2 s all four plants must cross over and the new stock must be saved.
        floor.StandAt(ShopFloor::kAtShelf, 1.2);
        EXPECT_FALSE(floor.Player().IsCarrying());
        EXPECT_FALSE(floor.IsFullMarkerShown());
        EXPECT_EQ(floor.preferences.GetString("ShelfSaveData_one"), R"({"stackedProductAmount":4})");
        // The outline sprite is 2 by 4 and grows by one unit each way: 3 / 2 = 1.5 and 5 / 4 =
        // 1.25.
        EXPECT_THAT(floor.NodeAt("ShelfFront/Outline").LocalScale(), Near(Vec3(1.5f, 1.25f, 1)));
    }
}

TEST(CarriedStack, ItsHolderDoesNotDriftAwayTripAfterTrip) {
    ShopFloor floor;
    // A drift of half a unit per trip would add up to the limit of 10 after 20 trips.
    for (int trip = 0; trip < 20; ++trip) {
        floor.StandAt({-10, 0, 10}, 0.1);
        floor.Put(Cactus, floor.Carried());
        floor.StandAt({10, 0, 10}, 0.1);
        floor.Carried().ResetAllItems();
    }
    EXPECT_LT(glm::distance(floor.NodeAt("CarriedStack").Position(), floor.NodeAt("Player").Position()), 10);
}

TEST(CarriedStack, TakesAPlantInMidJumpWithoutALeap) {
    ShopFloor floor;
    Node& plant = floor.Put(Cactus, floor.Area("Shelf")).GetNode();
    // Only 0.05 s into its jump to the shelf, the plant is sent on to the hands.
    floor.Run(0.05);
    floor.Area("Shelf").TransferItem(Any, floor.Carried(), false);

    float gap = glm::length(TopOfTower(floor));
    for (int frame = 0; frame < 20; ++frame) {
        floor.Step();
        // Stores the new distance and hands back the old one. The distance must shrink in each
        // frame, as a jump that began from the wrong place would first widen it.
        const float before = std::exchange(gap, glm::length(TopOfTower(floor)));
        EXPECT_LT(gap, before);
    }
    EXPECT_THAT(plant.Position(), Near(floor.NodeAt("Player/Hands").Position(), 0.01f));
}

TEST(CarriedStack, GivesAShelfItsKindAloneAndTheBinTheRest) {
    ShopFloor floor;
    floor.Put(Cactus, floor.Carried());
    Product& flower = floor.Put(Flower, floor.Carried());
    floor.StandAt(ShopFloor::kAtShelf, 1);
    EXPECT_THAT(floor.Carried().Stackables(), ElementsAre(&flower));
    // The flower lay on the cactus and has to sink to the hands once the cactus is gone.
    EXPECT_THAT(TopOfTower(floor), Near(kZero, 0.01f));

    int deliveries = 0;
    floor.At<ShelfStackController>("Bin").GarbageDelivered.Add(&floor, [&] { ++deliveries; });
    floor.StandAt(ShopFloor::kAtBin, 1);
    EXPECT_TRUE(flower.IsInPool());
    EXPECT_EQ(deliveries, 1);
    floor.StandAt(kZero, 1);
    // Walking away from the bin raises the event once more, although nothing else was thrown in.
    EXPECT_EQ(deliveries, 2);
    EXPECT_THAT(floor.NodeAt("BinFront/Lid").Forward(), Near(-kForward));
}

TEST(CarriedStack, DropsWhatALoweredCapacityCannotHold) {
    ShopFloor floor;
    auto& upgrades = floor.At<Units::Players::PlayerUpgradesController>("Services");
    const int capacity = upgrades.CurrentCapacityValue();
    floor.Carried().SetCapacity(capacity + 2);
    // Puts capacity + 1 plants, and the one below fills the last of the capacity + 2 places.
    for (int i = 0; i <= capacity; ++i) floor.Put(Cactus, floor.Carried());
    Product& top = floor.Put(Cactus, floor.Carried());

    // Sets the capacity back to the upgrade's value, so the two surplus plants have to go, the top
    // one among them.
    upgrades.InitializeUpgradesData();
    EXPECT_EQ(floor.Carried().GetItemCount(), capacity);
    floor.Run(0.6);
    EXPECT_TRUE(top.IsInPool());
}

TEST(CarriedStack, SoundsHigherWithEachItemUntilAPause) {
    ShopFloor floor;
    std::vector<float> pitches;
    // The pitch is the third argument of the audio event, hence index 2.
    GameEvents::OnPlayAudio.Add(&floor.Player(),
                                [&](Payload sound) { pitches.push_back(sound.Get<float>(2)); });
    for (int i = 0; i < 15; ++i) {
        floor.Put(Cactus, floor.Carried());
        floor.Run(i == 13 ? 1.5 : 0.2);
    }
    ASSERT_EQ(pitches.size(), 15u);
    // The pitch rises by 0.125 per item: 1 + 12 * 0.125 = 2.5 for the thirteenth. The fourteenth
    // would reach 2.625 but is held at 2.5, and the 1.5 s pause after it takes the fifteenth back
    // to 1.
    EXPECT_THAT((std::array{pitches[0], pitches[1], pitches[12], pitches[13], pitches[14]}),
                ElementsAre(1, 1.125f, 2.5f, 2.5f, 1));
}

}  // namespace
