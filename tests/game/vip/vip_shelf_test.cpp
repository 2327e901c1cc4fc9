/*
 * Plays out the visits of VIP customers to shelves that swap their plant for an upgraded one, and
 * the clearing of the garbage this leaves. A VIP gets a plain plant, queues at the shelf, steps up
 * to its station, receives the new plant and leaves; the garbage then keeps the next one waiting
 * until the player collects it. The tests drive this through simulated time and compare durations
 * with tolerances that often depend on the frame rate. Others place the player in the way or look
 * at the ring that shows the garbage.
 */
#include "game/vip/vip_shelf.h"

#include "../walking/small_shop.h"
#include "engine/physics/trigger.h"
#include "engine/ui/image.h"
#include "game/money/money_stack_area.h"
#include "game/products/product.h"
#include "game/vip/vip_shelf_stack_controller.h"
#include "game/vip/vip_shelf_trash_ui.h"
#include "game/vip/vip_shelf_visual.h"
#include "game/vip/vip_shelves_controller.h"
#include "game/vip_customers/vip_customer_controller.h"
#include "game/vip_customers/vip_customer_npc.h"
#include "game/vip_customers/vip_customer_state_manager.h"
#include "game/walking/arrival.h"

namespace {

using namespace ShopSystem;
using namespace Units::VipCustomerNpcs;

struct VipShop : support::SmallShop {
    using SmallShop::SmallShop;

    /// Opens the shelf without attracting anybody.
    void OpenQuietly(std::string_view name) {
        // This has to be set before the purchase, since opening the shelf is what raises the
        // number of customers. At 0 the test alone decides who comes in.
        At<VipShelf>(name).CustomerAttraction = 0;
        Buy(name);
    }
    // The shelf named Shelf must have been bought already, because the VIP fetches its plant
    // there. One plant is stocked for each VIP, and the call returns once it is in hand.
    VipCustomerNpc& AdmitAndServePlant() {
        Stock("Shelf", 1);
        VipCustomerNpc& vip = door.EnableCustomerNpc();
        TimeUntil([&] { return vip.StackArea().CheckHasAnyItem(); });
        return vip;
    }
    void DropGarbage() { shelf.GenerateGarbage(At<VipShelfStackController>("VipShelf")); }

    VipCustomerController& door = Controller<VipCustomerController>();
    // The ring below is reached through this reference, and members are initialised in the order
    // of their declaration, so this one must stay ahead of it.
    VipShelf& shelf = At<VipShelf>("VipShelf");
    VipShelfTrashUi& ring = *shelf.ShelfVisual->VipShelfTrashUi;
    Image& fill = At<Image>("VipShelf/TrashRing/Canvas/Face/Fill");
    StackArea& playerStack = At<StackArea>("Player");
};

// States are members of the manager, so comparing addresses tells which one is current.
bool IsLeaving(const VipCustomerNpc& vip) {
    return vip.StateManager->CurrentState() == &vip.StateManager->LeavingState;
}

// Hands without an item, or with one that is no product, make this throw and so fail the test.
Product& PlantOf(const VipCustomerNpc& vip) {
    return dynamic_cast<Product&>(*vip.StackArea().Stackables().at(0));
}

TEST(VipShelves, AttractOnceEachAndAddTheirKindToTheChoice) {
    VipShop shop;
    const auto succulentsIn100 = [&] {
        int count = 0;
        for (int i = 0; i < 100; ++i)
            count += shop.Controller<VipShelvesController>().PickRandomVipShelfType() == StackType::Succulent;
        return count;
    };
    // The shelf is both loaded as unlocked and unlocked again, yet the limit rises to 3 just once,
    // not to 6.
    shop.shelf.InitOnLoad(true);
    shop.shelf.Unlock();
    EXPECT_EQ(shop.door.CustomerLimit(), 3);
    EXPECT_EQ(succulentsIn100(), 0);

    shop.TimeUntil([&] { return shop.door.ActiveCustomerCount() == 1; });
    EXPECT_NEAR(shop.TimeUntil([&] { return shop.door.ActiveCustomerCount() == 2; }), 1.5, 0.02);

    shop.Buy("VipSucculent");
    EXPECT_EQ(shop.preferences.GetInt("Unlocked Succulent"), 1);
    // With two kinds on offer each should come up about 50 times in 100. The standard deviation is
    // 5, so a margin of 20 hardly ever fails by chance.
    EXPECT_NEAR(succulentsIn100(), 50, 20);
    shop.Run(20);
    // Two open shelves with three customers each make 6.
    EXPECT_EQ(shop.Present<VipCustomerNpc>().size(), 6u);
}

TEST(VipUpgrade, SwapsThePlantPaysAndLeavesGarbageThatHoldsUpTheQueue) {
    // The last case switches the shelf's trigger off, and the first customer must still get its
    // upgrade and leave after the same time.
    const struct {
        int fps;
        bool triggerWorks;
    } cases[] = {{60, true}, {30, true}, {15, true}, {60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, trigger " << c.triggerWorks);
        VipShop shop(c.fps);
        shop.Buy("Shelf");
        shop.OpenQuietly("VipShelf");
        shop.At<Trigger>("VipShelf").SetEnabled(c.triggerWorks);

        VipCustomerNpc& first = shop.AdmitAndServePlant();
        const Product& plain = PlantOf(first);
        shop.TimeUntil([&] { return shop.shelf.HasCustomer; });
        const double start = Time::Now();
        const double handedOverAfter = shop.TimeUntil([&] { return shop.shelf.HasGarbage(); });
        if (c.triggerWorks) {
            EXPECT_LT(handedOverAfter, 1.69);
        }
        shop.TimeUntil([&] { return IsLeaving(first); });
        // The time runs from the moment the shelf takes the customer on. Two frames of slack are
        // 0.03 s at 60 fps and 0.13 s at 15 fps.
        EXPECT_NEAR(Time::Now() - start, 9.15, 2.0 / c.fps);

        EXPECT_TRUE(plain.IsInPool());
        EXPECT_EQ(first.StackArea().GetItemCount(), 1);
        // The upgraded plants lie four pool indexes on, in the same order of variants, so variant
        // 1 becomes index 5.
        EXPECT_EQ(PlantOf(first).GetPoolIndex(), 4 + plain.AltIdx);
        EXPECT_EQ(shop.At<CurrencySystem::MoneyStackArea>("VipShelf/MoneyPile").GetCurrentSumMoneyValue(),
                  50);
        EXPECT_TRUE(shop.ring.IsShown());
        // The VIP takes the upgraded plant out with it, so once it is back in its pool no product
        // may be left in the shop.
        shop.TimeUntil([&] { return first.IsInPool(); });
        EXPECT_TRUE(shop.Present<Product>().empty());

        VipCustomerNpc& second = shop.AdmitAndServePlant();
        // Even after 15 s the second VIP is still first in line, because the garbage has not been
        // cleared.
        shop.Run(15);
        EXPECT_EQ(shop.shelf.FirstCustomer(), &second);
        // This matters for the case that had the trigger off, as the player now has to be noticed
        // when entering.
        shop.At<Trigger>("VipShelf").SetEnabled(true);
        // In its reach, beside the spot where the shopper stands.
        shop.NodeAt("Player").SetPosition(shop.NodeAt("VipShelf").LocalToWorld({-0.6f, 0, 1.45f}));
        EXPECT_NEAR(shop.TimeUntil([&] { return shop.shelf.HasCustomer; }), 1.5, 4.0 / c.fps);
        shop.TimeUntil([&] { return IsLeaving(second); });
        EXPECT_EQ(shop.playerStack.GetItemCount(), 1)
            << "the player takes no plant, and garbage only on entry";
    }
}

float DistanceOnGround(const Node& first, const Node& second) {
    return glm::distance(OnGround(first.Position()), OnGround(second.Position()));
}

TEST(VipUpgrade, StepsUpToTheStationAtAPaceThatTakesTheWholeStep) {
    for (const int fps : support::kFrameRates) {
        SCOPED_TRACE(fps);
        VipShop shop(fps);
        shop.Buy("Shelf");
        shop.OpenQuietly("VipShelf");
        const Node& vip = shop.AdmitAndServePlant().GetNode();
        const Node& spot = shop.NodeAt("VipShelf/InteractPoint");
        shop.TimeUntil([&] { return shop.shelf.HasCustomer; });
        const double start = Time::Now();
        const float way = DistanceOnGround(vip, spot);
        // A very short way would make the check at half distance below meaningless.
        ASSERT_GT(way, 1);

        shop.Run(0.6);
        // Half the way after 0.6 s and the whole after about 1.15 s means a steady pace, not a
        // dash followed by a wait.
        EXPECT_NEAR(DistanceOnGround(vip, spot), way / 2, 0.1f);
        shop.TimeUntil([&] { return DistanceOnGround(vip, spot) < Arrival::kThreshold; });
        EXPECT_NEAR(Time::Now() - start, 1.15, 0.1);
    }
}

TEST(VipUpgrade, OneWhoStandsOnTheStationsSpotHoldsTheCustomerUpOnlyAMoment) {
    for (const int fps : support::kFrameRates) {
        SCOPED_TRACE(fps);
        VipShop shop(fps);
        shop.Buy("Shelf");
        shop.OpenQuietly("VipShelf");
        shop.PutPlayerAt("VipShelf/InteractPoint");
        const NavAgent& player = shop.At<NavAgent>("Player");
        // The position is copied, so it can be compared with where the player stands at the end.
        const Vec3 stood = player.GetNode().Position();
        VipCustomerNpc& vip = shop.AdmitAndServePlant();
        const Product& plain = PlantOf(vip);
        shop.TimeUntil([&] { return shop.shelf.HasCustomer; });

        const double start = Time::Now();
        const float way = DistanceOnGround(vip.GetNode(), shop.NodeAt("VipShelf/InteractPoint"));
        float nearest = 100;
        float walked = 0;
        Vec3 last = vip.GetNode().Position();
        // The condition also serves as a probe: each time it is asked, it updates the closest
        // approach and adds up the distance walked.
        shop.TimeUntil([&] {
            nearest = std::min(nearest, DistanceOnGround(vip.GetNode(), player.GetNode()));
            walked += glm::distance(last, vip.GetNode().Position());
            last = vip.GetNode().Position();
            return IsLeaving(vip);
        });
        // A moment's wait, and the step to beside him, short of the spot by his figure and the VIP's; it
        // goes round him no further.
        EXPECT_LT(Time::Now() - start, 9.15 + 1);
        EXPECT_LT(walked, way);
        // The centres may come no closer than the sum of both radii, less the contact tolerance of
        // the navigation and a little for rounding.
        EXPECT_GE(nearest, vip.Agent->Radius() + player.Radius() - NavSystem::kTouch - 1e-3f);
        EXPECT_EQ(player.GetNode().Position(), stood) << "he is left where he stands";
        EXPECT_EQ(PlantOf(vip).GetPoolIndex(), 4 + plain.AltIdx);
    }
}

TEST(VipQueue, OneWhoStandsOnItsSpotInTheLineHoldsTheCustomerUpOnlyAMoment) {
    for (const int fps : support::kFrameRates) {
        SCOPED_TRACE(fps);
        VipShop shop(fps);
        shop.Buy("Shelf");
        shop.OpenQuietly("VipShelf");
        // The player takes the spot before the VIP comes in, so it is blocked from the start.
        shop.PutPlayerAt("VipShelf/Queue");
        const Vec3 stood = shop.NodeAt("Player").Position();
        VipCustomerNpc& vip = shop.AdmitAndServePlant();
        // The walk to the line, a moment's wait beside him there, and the upgrade.
        EXPECT_LT(shop.TimeUntil([&] { return IsLeaving(vip); }), 25);
        EXPECT_EQ(shop.NodeAt("Player").Position(), stood) << "he is left where he stands";
    }
}

TEST(VipQueue, OneWhoFoundNoRoomJoinsAShelfThatOpensLater) {
    VipShop shop;
    shop.Buy("Shelf");
    shop.OpenQuietly("VipShelf");
    // Garbage keeps the shelf from serving anybody, so the next three VIPs take up the whole line
    // and the fourth finds no place.
    shop.DropGarbage();
    for (int i = 0; i < 3; ++i) shop.AdmitAndServePlant();
    VipCustomerNpc& fourth = shop.AdmitAndServePlant();
    shop.Run(5);
    EXPECT_FALSE(shop.shelf.HasEmptyTargetPoint());

    shop.OpenQuietly("VipShelf2");
    shop.TimeUntil([&] { return IsLeaving(fourth); });
    EXPECT_EQ(fourth.BeingUsedVipShelf, &shop.At<VipShelf>("VipShelf2"));
}

TEST(TrashRing, HandsTheGarbageOverOnlyToAPlayerWhoStaysAndHasRoom) {
    // The hand-over falls between 1.45 s and 1.6 s of standing there, so the second and the last
    // case enclose it closely.
    const struct {
        const char* name;
        double stay;
        int capacity;
        bool isCollected;
    } cases[] = {
        {"leaves early", 1.3, 4, false},
        {"leaves between the ring and the hand-over", 1.45, 4, false},
        {"has no room", 3, 0, false},
        {"stays", 1.6, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VipShop shop;
        shop.playerStack.SetCapacity(c.capacity);
        shop.DropGarbage();
        // In its reach, beside the spot where the shopper stands.
        shop.NodeAt("Player").SetPosition(shop.NodeAt("VipShelf").LocalToWorld({-0.6f, 0, 1.45f}));
        shop.Run(c.stay);
        shop.SendPlayerAway();
        // The wait lets whatever was under way run out, so a late hand-over or a ring left partly
        // filled would show.
        shop.Run(3);

        EXPECT_EQ(shop.playerStack.GetItemCount(), c.isCollected);
        EXPECT_NE(shop.shelf.HasGarbage(), c.isCollected);
        EXPECT_NE(shop.ring.IsShown(), c.isCollected);
        EXPECT_EQ(shop.fill.FillAmount(), 0);
    }
}

TEST(TrashRing, HasOnePulseAndNoneWhileHidden) {
    VipShop shop;
    const Node& canvas = shop.NodeAt("VipShelf/TrashRing/Canvas");
    shop.ring.SetTrashUi(true);
    shop.Run(0.7);
    // Showing the ring again in mid-pulse must change nothing. The scale is read 1.7 s after the
    // first call and still has to fit the pulse begun there.
    shop.ring.SetTrashUi(true);
    shop.Run(1);
    EXPECT_NEAR(canvas.LocalScale().x, 0.0128f, 1e-4f);

    shop.ring.SetTrashUi(false);
    shop.Run(1);
    // The comparison is exact, since hiding must put the canvas back to its resting scale and not
    // leave it somewhere in the pulse.
    EXPECT_EQ(canvas.LocalScale().x, 0.01f);
}

TEST(TrashRing, SettlesFromItsPulseWhileItFills) {
    VipShop shop;
    const Node& canvas = shop.NodeAt("VipShelf/TrashRing/Canvas");
    shop.DropGarbage();
    // Waiting until the pulse is near its top leaves a clear distance to settle from.
    shop.TimeUntil([&] { return canvas.LocalScale().x > 0.0127f; });
    shop.PutPlayerAt("VipShelf/InteractPoint");
    shop.TimeUntil([&] { return shop.fill.FillAmount() > 0; });

    shop.Run(0.15);
    // Shortly after the filling starts, the scale must be on its way down: no longer at the top,
    // but not yet at rest, as a sudden jump would have it.
    EXPECT_GT(canvas.LocalScale().x, 0.0104f);
    EXPECT_LT(canvas.LocalScale().x, 0.0125f);
    shop.Run(0.3);
    EXPECT_EQ(canvas.LocalScale().x, 0.01f);
    // By now 0.45 s have passed, and the ring has gone on filling while the canvas settled.
    EXPECT_GT(shop.fill.FillAmount(), 0.25f);
}

}  // namespace
