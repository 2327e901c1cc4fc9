#include <set>

#include <gmock/gmock.h>

#include "engine/navigation/nav_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/office/hr_upgrade_so.h"
#include "game/office/player_upgrades_so.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelves_controller.h"
#include "game/storage/storage_controller.h"
#include "game/storage/storage_shelf.h"
#include "playtest/store_content.h"
#include "playtest/store_world.h"

namespace playtest {
namespace {

using namespace ShopSystem;
using Area = StoreWorld::PurchasableWorldObject;

/// A point at which somebody has to stand while its node is active and its floor mark, if any, shows.
struct Place {
    bool IsInUse() const { return node->IsActive() && (!mark || mark->IsActive()); }

    const Node* node;
    Vec3 point;
    const SpriteRenderer* mark = nullptr;
};

std::vector<Place> PlacesOfTheStore(StoreWorld& world) {
    std::vector<Place> places;
    const auto add = [&](const Node& node, Vec3 offset) {
        places.push_back({&node, node.Position() + node.Rotation() * offset});
    };
    const auto each = [&](const char* type, auto visit) {
        const auto components = PlacedInStore(type);
        EXPECT_FALSE(components.empty()) << type;
        for (const auto& [path, fields] : components) visit(world.NodeAt(path), fields);
    };

    for (const auto& [type, list] : {std::pair{"Shelf", "_customerTargetPoints"},
                                     {"Shelf", "_workerTargetPoints"},
                                     {"Checkout", "customerTargetPoints"},
                                     {"VipShelfQueue", "customerTargetPoints"}}) {
        each(type, [&, list = list](const Node& node, const JsonValue& fields) {
            const JsonValue spots = fields.Member(list).value();
            for (std::size_t i = 0; i < spots.ListSize(); ++i) {
                Navigation::CheckoutTargetPoint spot;
                Fields::Read(spots[i], spot);
                add(node, spot.SnapPoint);
            }
        });
    }
    for (const char* type : {"MoneyStackArea", "HrInteractable", "PlayerUpgradesInteractable"})
        each(type, [&](const Node& node, const JsonValue&) { add(node, kZero); });
    // A register's floor mark goes when a cashier takes the place.
    each("CheckoutRegister", [&](Node& node, const JsonValue& fields) {
        Node* mark = node.Find(fields.Member("interactSpriteRenderer")->AsString());
        places.push_back({&node, node.Position(), &mark->Require<SpriteRenderer>()});
    });
    each("StorageShelf", [&](const Node& node, const JsonValue&) { add(node, 2.f * kForward); });
    each("TrashBin", [&](const Node& node, const JsonValue&) { add(node, 1.3f * kForward); });
    each("VipShelfVisual", [&](Node& node, const JsonValue& fields) {
        add(*node.Find(fields.Member("interactTransform")->AsString()), kZero);
    });
    for (const char* door : {"Places/Entrance", "Places/Exit", "Places/VipEntrance", "Places/VipExit"})
        add(world.NodeAt(door), kZero);
    return places;
}

/// Buys the whole store, choosing among what is on sale in one of several ways.
class BuyingOrder : public testing::TestWithParam<const char*> {
protected:
    bool IsReachable(Vec3 point) {
        const NavPath path = NavSystem::FindPath(world.PlayerPosition(), point);
        return path.complete && distance(path.corners.back(), point) < 0.05f;
    }

    void Buy(Area& area) {
        SCOPED_TRACE("buying " + area.Id());
        EXPECT_TRUE(IsReachable(area.MarkerPosition()));
        area.Unlock();
        world.Run(0.2);

        for (const Place& place : places)
            EXPECT_TRUE(!place.IsInUse() || IsReachable(place.point)) << place.node->Path();
        for (const Area* onSale : world.AreasOnSale())
            EXPECT_TRUE(IsReachable(onSale->MarkerPosition())) << onSale->Id();
        for (const Shelf* shelf : world.Get<ShelvesController>().UnlockedShelves()) {
            const auto* counter = world.Get<StorageController>().GetStorageByType(shelf->GetStackType());
            EXPECT_TRUE(counter->IsCounterActive()) << shelf->GetNode().Path();
        }
    }

    Area& Choose(const std::vector<Area*>& onSale) {
        const std::string_view way = GetParam();
        if (way == "Cheapest") return **std::ranges::min_element(onSale, {}, &Area::RemainingMoney);
        if (way == "Dearest") return **std::ranges::max_element(onSale, {}, &Area::RemainingMoney);
        return *onSale[Random::Range(0, static_cast<int>(onSale.size()))];
    }

    StoreWorld world{15};
    std::vector<Place> places;
};

TEST_P(BuyingOrder, LeadsToEveryAreaWithEveryPlaceInReach) {
    world.Boot();
    places = PlacesOfTheStore(world);
    for (const std::string& id : TutorialAreaIds()) Buy(world.Area(id));
    EXPECT_THAT(world.AreasOnSale(), testing::IsEmpty());
    for (const std::string& id : FinalAreaIds()) world.Area(id).SetUnlockable();

    for (auto onSale = world.AreasOnSale(); !onSale.empty(); onSale = world.AreasOnSale()) {
        EXPECT_LE(onSale.size(), 4u);
        Buy(Choose(onSale));
    }
    for (const Area* area : world.Areas()) EXPECT_TRUE(area->IsUnlocked()) << area->Id();
}

INSTANTIATE_TEST_SUITE_P(StoreContent, BuyingOrder, testing::Values("Cheapest", "Dearest", "Random"),
                         [](const auto& info) { return std::string(info.param); });

TEST(StoreContent, SaveKeysAreUnique) {
    const StoreWorld world;
    for (const auto& [type, field] : {std::pair{"PurchasableWorldObject", "ID"},
                                      {"ShelfStackController", "ID"},
                                      {"UnlockObjective", "id"}}) {
        std::set<std::string> ids;
        for (const auto& [path, fields] : PlacedInStore(type)) {
            const auto id = fields.Member(field);
            EXPECT_TRUE(ids.insert(id ? id->AsString() : "").second) << path;
        }
    }
}

TEST(StoreContent, StartMoneyCoversEverythingUpToTheFirstSale) {
    StoreWorld world;
    world.Boot();
    int cost = 0;
    for (const char* id : {"checkout_1", "counter_wide_leaf", "shelf_wide_leaf_1"})
        cost += world.Area(id).RemainingMoney();
    EXPECT_LE(cost, world.Money());
    EXPECT_THAT(world.AreasOnSale(), testing::ElementsAre(&world.Area("checkout_1")));
}

TEST(StoreContent, ShelvesAttractTheMostCustomersThatTheStoreAdmits) {
    StoreWorld world;
    world.Boot();
    int attraction = 0;
    for (const Shelf* shelf : Scene::Current().FindAll<Shelf>(true)) attraction += shelf->CustomerAttraction;
    EXPECT_EQ(attraction, 20);
}

TEST(StoreContent, UpgradeTablesEndInANegativePriceAndTheFirstHireIsFree) {
    using enum Units::EmployeeNpcs::EmployeeUpgradeType;
    StoreWorld world;
    world.Boot();
    const auto& player = world.Get<Units::Players::PlayerUpgradesSO>().DataHolder;
    EXPECT_LT(player.SpeedCostsList.back(), 0);
    EXPECT_LT(player.CapacityCostsList.back(), 0);
    const auto& staff = world.Get<Units::EmployeeNpcs::HrUpgradeSo>();
    for (const auto track : {Amount, Speed, Capacity})
        EXPECT_TRUE(staff.OfferAt(track, staff.MaxLevel(track)).IsMaxed());
    EXPECT_EQ(staff.OfferAt(Amount, 0).cost, 0);
}

}  // namespace
}  // namespace playtest
