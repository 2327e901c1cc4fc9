#include <queue>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/animation_player.h"
#include "engine/animation/pose.h"
#include "engine/assets/model_rig.h"
#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_box.h"
#include "engine/navigation/nav_system.h"
#include "engine/physics/trigger.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "game/checkout/checkout.h"
#include "game/customers/customer_animations.h"
#include "game/customers/customer_state_manager.h"
#include "game/money/money_stack_area.h"
#include "game/office/hr_upgrade_so.h"
#include "game/office/player_upgrades_so.h"
#include "game/products/product.h"
#include "game/shelves/shelf.h"
#include "game/shelves/shelves_controller.h"
#include "game/storage/storage_controller.h"
#include "game/storage/storage_shelf.h"
#include "game/trash/trash_bin.h"
#include "game/unlocking/world_unlockable_interactable.h"
#include "game/vip/vip_shelf.h"
#include "game/vip_customers/vip_customer_npc.h"
#include "game/walking/figure_reach.h"
#include "playtest/prepared_save.h"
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
    /// The player goes there too, not only customers or staff.
    bool isThePlayers = false;
    /// VIPs stand there too.
    bool isTheVips = false;
};

/// The spots of the list `list` in a component's fields, in its node's frame.
std::vector<Vec3> SpotsIn(const JsonValue& fields, const char* list) {
    std::vector<Vec3> spots;
    const JsonValue points = fields.Member(list).value();
    for (std::size_t i = 0; i < points.ListSize(); ++i) {
        Navigation::CheckoutTargetPoint spot;
        Fields::Read(points[i], spot);
        spots.push_back(spot.SnapPoint);
    }
    return spots;
}

std::vector<Place> PlacesOfTheStore(StoreWorld& world) {
    std::vector<Place> places;
    const auto add = [&](const Node& node, Vec3 offset, bool isThePlayers = true, bool isTheVips = false) {
        places.push_back(
            {&node, node.Position() + node.Rotation() * offset, nullptr, isThePlayers, isTheVips});
    };
    const auto each = [&](const char* type, auto visit) {
        const auto components = PlacedInStore(type);
        EXPECT_FALSE(components.empty()) << type;
        for (const auto& [path, fields] : components) visit(world.NodeAt(path), fields);
    };

    // The player puts plants down where a shelf's first customer stands, and is served where a counter's
    // first employee stands.
    struct Spots {
        const char* type;
        const char* list;
        bool isTheFirstThePlayers;
        bool isTheVips;
    };
    for (const auto& [type, list, isTheFirstThePlayers, isTheVips] :
         {Spots{"Shelf", "_customerTargetPoints", true, true},
          {"Shelf", "_workerTargetPoints", false, false},
          {"StorageShelf", "_workerSnapPointHandlers", true, false},
          {"Checkout", "customerTargetPoints", false, false},
          {"VipShelfQueue", "customerTargetPoints", false, true}}) {
        each(type, [&, list = list, isTheFirst = isTheFirstThePlayers, vips = isTheVips](
                       const Node& node, const JsonValue& fields) {
            const std::vector<Vec3> spots = SpotsIn(fields, list);
            for (std::size_t i = 0; i < spots.size(); ++i) add(node, spots[i], isTheFirst && i == 0, vips);
        });
    }
    for (const char* type : {"MoneyStackArea", "HrInteractable", "PlayerUpgradesInteractable"})
        each(type, [&](const Node& node, const JsonValue&) { add(node, kZero); });
    // A register's floor mark goes when a cashier takes the place.
    each("CheckoutRegister", [&](Node& node, const JsonValue& fields) {
        Node* mark = node.Find(fields.Member("interactSpriteRenderer")->AsString());
        places.push_back({&node, node.Position(), &mark->Require<SpriteRenderer>(), true});
    });
    each("TrashBin", [&](const Node& node, const JsonValue&) { add(node, 1.3f * kForward); });
    each("VipShelfVisual", [&](Node& node, const JsonValue& fields) {
        add(*node.Find(fields.Member("interactTransform")->AsString()), kZero, true, true);
    });
    for (const char* door : {"Places/Entrance", "Places/Exit", "Places/VipEntrance", "Places/VipExit"})
        add(world.NodeAt(door), kZero, false);
    return places;
}

/// How far the middle of each point of the floor is from the nearest obstacle or edge of the floor, on a fine
/// grid over the floors that are active now.
class Clearance {
public:
    static constexpr float kCell = 0.05f;

    Clearance() {
        std::vector<Footprint> floors;
        std::vector<Footprint> obstacles;
        for (const NavFloor* floor : Scene::Current().FindAll<NavFloor>())
            if (floor->IsActive()) floors.push_back(floor->WorldFootprint());
        for (const NavObstacle* obstacle : Scene::Current().FindAll<NavObstacle>())
            if (obstacle->IsActive()) obstacles.push_back(obstacle->WorldFootprint());

        Vec2 low(std::numeric_limits<float>::max());
        Vec2 high(std::numeric_limits<float>::lowest());
        for (const Footprint& floor : floors) {
            low = glm::min(low, floor.center - floor.Extent());
            high = glm::max(high, floor.center + floor.Extent());
        }
        _origin = low - 1.f;
        _size = Vec2i((high - low + 2.f) / kCell) + 1;
        std::vector<bool> isFree(_size.x * _size.y, false);
        const auto cover = [&](const std::vector<Footprint>& footprints, bool free) {
            for (const Footprint& footprint : footprints) {
                const Vec2i first = glm::max(CellOf(footprint.center - footprint.Extent()) - 1, Vec2i(0));
                const Vec2i last = glm::min(CellOf(footprint.center + footprint.Extent()) + 1, _size - 1);
                for (int z = first.y; z <= last.y; ++z)
                    for (int x = first.x; x <= last.x; ++x)
                        if (footprint.Contains(PointOf({x, z}))) isFree[Index({x, z})] = free;
            }
        };
        cover(floors, true);
        cover(obstacles, false);
        MeasureDistances(isFree);
    }

    float At(Vec2 point) const { return _distances[Index(CellOf(point))]; }

    /// The shortest walk from `from` to within `reach` of each of `to` that keeps `halfWidth` of free floor
    /// to either side, from its start to its end; empty where there is none. Walks go between the middles of
    /// neighbouring squares of twice the grid's size.
    std::vector<std::vector<Vec2>> Walks(Vec2 from, const std::vector<Vec2>& to, float halfWidth,
                                         float reach) const {
        // Straight, slanting and a knight's move: no way is longer than the straight line by more than 3%.
        static constexpr Vec2i kSteps[] = {{1, 0},  {-1, 0},  {0, 1},  {0, -1}, {1, 1},  {1, -1},
                                           {-1, 1}, {-1, -1}, {2, 1},  {2, -1}, {-2, 1}, {-2, -1},
                                           {1, 2},  {1, -2},  {-1, 2}, {-1, -2}};
        constexpr float kInfinite = std::numeric_limits<float>::infinity();
        const Vec2i size = _size / 2;
        const auto index = [&](Vec2i square) {
            return static_cast<std::size_t>(square.y) * size.x + square.x;
        };
        const auto isInside = [&](Vec2i square) {
            return glm::all(glm::greaterThanEqual(square, Vec2i(0))) && glm::all(glm::lessThan(square, size));
        };
        const auto middleOf = [&](Vec2i square) { return _origin + (Vec2(square) + 0.5f) * (2 * kCell); };
        const auto squareOf = [&](Vec2 point) { return Vec2i(glm::floor((point - _origin) / (2 * kCell))); };
        const auto isOpen = [&](Vec2i square) {
            if (!isInside(square)) return false;
            for (const Vec2i part : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)})
                if (_distances[Index(square * 2 + part)] < halfWidth) return false;
            return true;
        };

        std::vector<float> walked(static_cast<std::size_t>(size.x) * size.y, kInfinite);
        std::vector<Vec2i> cameFrom(walked.size());
        using Step = std::pair<float, Vec2i>;
        const auto later = [](const Step& a, const Step& b) { return a.first > b.first; };
        std::priority_queue<Step, std::vector<Step>, decltype(later)> open(later);
        if (const Vec2i start = squareOf(from); isOpen(start)) {
            walked[index(start)] = 0;
            cameFrom[index(start)] = start;
            open.push({0.f, start});
        }
        while (!open.empty()) {
            const auto [length, square] = open.top();
            open.pop();
            if (length > walked[index(square)]) continue;
            for (const Vec2i step : kSteps) {
                const Vec2i next = square + step;
                // A long step crosses the squares beside its middle.
                if (!isOpen(next) || !isOpen(square + step / 2) || !isOpen(square + step - step / 2))
                    continue;
                const float further = length + 2 * kCell * glm::length(Vec2(step));
                if (further >= walked[index(next)]) continue;
                walked[index(next)] = further;
                cameFrom[index(next)] = square;
                open.push({further, next});
            }
        }

        std::vector<std::vector<Vec2>> walks;
        const int squares = static_cast<int>(reach / (2 * kCell)) + 1;
        for (const Vec2 goal : to) {
            std::optional<Vec2i> end;
            float best = kInfinite;
            for (int z = -squares; z <= squares; ++z)
                for (int x = -squares; x <= squares; ++x) {
                    const Vec2i square = squareOf(goal) + Vec2i(x, z);
                    const float left = glm::distance(middleOf(square), goal);
                    if (isInside(square) && left <= reach && walked[index(square)] + left < best)
                        std::tie(end, best) = std::pair(square, walked[index(square)] + left);
                }
            std::vector<Vec2>& walk = walks.emplace_back();
            for (Vec2i square = end.value_or(Vec2i(0)); end; square = cameFrom[index(square)]) {
                walk.push_back(middleOf(square));
                if (cameFrom[index(square)] == square) break;
            }
            std::ranges::reverse(walk);
        }
        return walks;
    }

    /// How much free floor there is to either side of a walk, at its narrowest, leaving out its ends: at each
    /// point, the most clearance across the walk within `halfWidth` to either side.
    std::pair<float, Vec2> Narrowest(const std::vector<Vec2>& walk, float halfWidth, float ends) const {
        std::pair narrowest(std::numeric_limits<float>::infinity(), Vec2(0));
        float along = 0;
        std::vector<float> fromStart{0};
        for (std::size_t i = 1; i < walk.size(); ++i)
            fromStart.push_back(along += glm::distance(walk[i - 1], walk[i]));
        for (std::size_t i = 1; i + 1 < walk.size(); ++i) {
            if (fromStart[i] < ends || along - fromStart[i] < ends) continue;
            const Vec2 across = RightOf(Normalized(walk[i + 1] - walk[i - 1]));
            float widest = At(walk[i]);
            for (const float side : {-1.f, 1.f})
                for (float offset = kCell; offset <= halfWidth && widest < halfWidth; offset += kCell) {
                    const float here = At(walk[i] + across * (side * offset));
                    if (here <= 0) break;
                    widest = std::max(widest, here);
                }
            if (widest < narrowest.first) narrowest = {widest, walk[i]};
        }
        return narrowest;
    }

private:
    Vec2i CellOf(Vec2 point) const { return Vec2i(glm::floor((point - _origin) / kCell)); }
    Vec2 PointOf(Vec2i cell) const { return _origin + (Vec2(cell) + 0.5f) * kCell; }
    std::size_t Index(Vec2i cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }

    /// The exact distance transform of the blocked cells, a row and then a column at a time.
    void MeasureDistances(const std::vector<bool>& isFree) {
        constexpr float kFar = 1e12f;
        std::vector<float> squared(isFree.size());
        for (std::size_t i = 0; i < isFree.size(); ++i) squared[i] = isFree[i] ? kFar : 0.f;
        const auto pass = [&](int count, int lines, auto index) {
            std::vector<float> line(count);
            std::vector<float> result(count);
            std::vector<int> parabolas(count);
            std::vector<float> bounds(count + 1);
            for (int l = 0; l < lines; ++l) {
                for (int i = 0; i < count; ++i) line[i] = squared[index(i, l)];
                int k = 0;
                parabolas[0] = 0;
                bounds[0] = -kFar;
                bounds[1] = kFar;
                for (int q = 1; q < count; ++q) {
                    const auto meet = [&](int p) {
                        return ((line[q] + q * q) - (line[p] + p * p)) / (2.f * (q - p));
                    };
                    float s = meet(parabolas[k]);
                    while (s <= bounds[k]) s = meet(parabolas[--k]);
                    parabolas[++k] = q;
                    bounds[k] = s;
                    bounds[k + 1] = kFar;
                }
                k = 0;
                for (int q = 0; q < count; ++q) {
                    while (bounds[k + 1] < q) ++k;
                    const int p = parabolas[k];
                    result[q] = (q - p) * (q - p) + line[p];
                }
                for (int i = 0; i < count; ++i) squared[index(i, l)] = result[i];
            }
        };
        pass(_size.x, _size.y, [&](int i, int l) { return Index({i, l}); });
        pass(_size.y, _size.x, [&](int i, int l) { return Index({l, i}); });
        _distances.resize(squared.size());
        for (std::size_t i = 0; i < squared.size(); ++i) _distances[i] = std::sqrt(squared[i]) * kCell;
    }

    Vec2 _origin{0.f};
    Vec2i _size{0};
    std::vector<float> _distances;
};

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

/// Seen from the game's camera, a stretch of low wall between a shelf standing against it and the next post
/// or obstacle along it reads as a doorway while it is narrower than one: whoever stands behind it hides most
/// of the wall. The floor behind such a stretch is therefore kept out of his reach.
void ExpectNoWallLooksLikeADoorway(const Clearance& clearance) {
    // Narrower than this, a stretch shows too little wall beside him; wider, and it reads as a wall.
    constexpr float kDoorway = 2.f;
    constexpr float kSlit = 2 * kAgentRadius;
    constexpr float kThickest = 1.f;
    // A post stands on the wall's line, about as thick as the wall.
    constexpr float kPost = 0.4f;
    const float cell = Clearance::kCell;
    const auto isBlocked = [&](Vec2 point) { return clearance.At(point) <= 0; };
    std::vector<Footprint> posts;
    for (const NavObstacle* obstacle : Scene::Current().FindAll<NavObstacle>())
        if (const Footprint footprint = obstacle->WorldFootprint();
            obstacle->IsActive() && glm::all(glm::lessThan(footprint.Extent(), Vec2(kPost))))
            posts.push_back(footprint);

    std::vector<const Node*> shelves;
    for (const Shelf* shelf : Scene::Current().FindAll<Shelf>()) shelves.push_back(&shelf->GetNode());
    for (const VipShelf* shelf : Scene::Current().FindAll<VipShelf>()) shelves.push_back(&shelf->GetNode());
    for (const Node* shelf : shelves) {
        if (!shelf->IsActive()) continue;
        const Footprint footprint = shelf->Require<NavObstacle>().WorldFootprint();
        for (const Vec2 back : {footprint.forward, -footprint.forward}) {
            const Vec2 behind = footprint.center + back * footprint.halfSize.y;
            float wall = cell;
            while (wall <= kSlit && !isBlocked(behind + back * wall)) wall += cell;
            float farSide = wall;
            while (farSide <= wall + kThickest && isBlocked(behind + back * farSide)) farSide += cell;
            if (wall > kSlit || farSide > wall + kThickest) continue;
            for (const float side : {-1.f, 1.f}) {
                const Vec2 along = RightOf(footprint.forward) * side;
                const Vec2 end = behind + along * footprint.halfSize.x;
                // It ends at whatever stands before the wall, or at a post on it.
                float stretch = cell;
                while (stretch < kDoorway && !isBlocked(end + along * stretch - back * kAgentRadius))
                    stretch += cell;
                for (const Footprint& post : posts) {
                    const Vec2 offset = post.center - end;
                    const float depth = glm::dot(offset, back);
                    const float beside = glm::dot(offset, along) - glm::dot(post.Extent(), glm::abs(along));
                    if (depth >= wall && depth <= farSide && beside > 0) stretch = std::min(stretch, beside);
                }
                if (stretch >= kDoorway || stretch < 2 * kAgentRadius) continue;
                for (float offset = 0; offset <= stretch; offset += cell) {
                    const Vec2 there = end + along * offset + back * (farSide + kAgentRadius);
                    if (clearance.At(there) < kAgentRadius) continue;
                    ADD_FAILURE() << "the player stands behind a stretch of wall of " << stretch
                                  << " m beside " << shelf->Path() << ", at " << there.x << ", " << there.y;
                    break;
                }
            }
        }
    }
}

/// The player reaches every place that he needs through passages that are wider than he is, with room to
/// spare, no gap that looks open but is narrower offers him a shorter way, and no wall looks like a doorway
/// where he stands behind it: with nothing bought, after each purchase of the tutorial and with everything
/// bought.
TEST(StoreContent, PassagesOfThePlayerAreWideEnough) {
    // A gap of half a metre looks open to whoever steers him.
    constexpr float kLooksOpen = 0.25f;
    constexpr float kRoomToSpare = 0.14f;

    StoreWorld world;
    world.Boot();
    // As he is drawn, he is held his radius less the touch off fixtures; the rest is room to spare. At a
    // place he may squeeze by as much as the mesh lets him, since he has arrived.
    const float wide = world.Player().Agent().Radius() - NavSystem::kTouch + kRoomToSpare;
    const float reach = wide - kAgentRadius;
    const std::vector<Place> places = PlacesOfTheStore(world);
    const auto check = [&](const std::string& when) {
        SCOPED_TRACE(when);
        std::vector<std::string> names{"the player's start"};
        std::vector<Vec2> goals{OnGround(world.PlayerPosition())};
        for (const Place& place : places)
            if (place.isThePlayers && place.IsInUse()) {
                names.push_back(place.node->Path());
                goals.push_back(OnGround(place.point));
            }
        for (const Area* onSale : world.AreasOnSale()) {
            names.push_back("the price of " + onSale->Id());
            goals.push_back(OnGround(onSale->MarkerPosition()));
        }
        const Clearance clearance;
        for (std::size_t from = 0; from < goals.size(); ++from) {
            const auto walks = clearance.Walks(goals[from], goals, kLooksOpen, reach);
            for (std::size_t to = from + 1; to < goals.size(); ++to) {
                EXPECT_FALSE(walks[to].empty()) << "from " << names[from] << " to " << names[to];
                const auto [halfWidth, where] = clearance.Narrowest(walks[to], wide, wide);
                EXPECT_GE(halfWidth, wide)
                    << "from " << names[from] << " to " << names[to] << ", at " << where.x << ", " << where.y;
            }
        }
        ExpectNoWallLooksLikeADoorway(clearance);
    };

    check("with nothing bought");
    for (const std::string& id : TutorialAreaIds()) {
        world.Area(id).Unlock();
        world.Run(0.2);
        check("after buying " + id);
    }
    for (const std::string& id : FinalAreaIds()) world.Area(id).SetUnlockable();
    for (auto onSale = world.AreasOnSale(); !onSale.empty(); onSale = world.AreasOnSale()) {
        onSale.front()->Unlock();
        world.Run(0.2);
    }
    check("with everything bought");
}

/// A tile on the floor as it is drawn, about the middle of its node and along its node's axes.
struct DrawnTile {
    Node* node;
    Vec2 center;
    Vec2 halfSize;
};

DrawnTile UnderSprite(Node& node, const char* sprite) {
    return {&node, Vec2(0), node.Find(sprite)->Require<SpriteRenderer>().Size() / 2.f};
}

/// Counts whether the player is in the volume of its node.
struct PlayerCounter : Component {
    void OnTriggerEnter(Trigger& other) override {
        count += other.GetNode().Get<Units::Players::Player>() != nullptr;
    }
    void OnTriggerExit(Trigger& other) override {
        count -= other.GetNode().Get<Units::Players::Player>() != nullptr;
    }

    int count = 0;
};

/// From the player's feet to the point of the floor that the camera shows behind his waist, the middle of his
/// body, as it draws him standing still.
Vec3 ShownFromFeet(StoreWorld& world) {
    const Node& player = world.Player().GetNode();
    const Skeleton& rig = *player.Require<SkinnedMeshRenderer>().GetMesh()->skeleton;
    const Joint& waist = *std::ranges::find(rig.joints, JointIdOf("hips"), &Joint::id);
    const Camera& camera = *Camera::Main();
    const Vec3 seen = camera.WorldToScreen(player.LocalToWorld(Vec3(glm::inverse(waist.inverseBind)[3])));
    const Ray behind = camera.ScreenToRay(Vec2(seen));
    return FromGround(OnGround(behind.At(-behind.origin.y / behind.direction.y) - player.Position()));
}

/// Puts the player, once the camera has followed him, where it shows him at a point of the floor.
class ShownPlayer {
public:
    explicit ShownPlayer(StoreWorld& world) : _world(world) {
        // Until the first objective has shown where it leads, the camera looks elsewhere.
        world.Run(4);
        _offset = ShownFromFeet(world);
        // Put where he is wanted, not where he can walk.
        world.Player().Agent().SetEnabled(false);
    }

    void ShowAt(Vec3 point) { StandAt(point - _offset); }

    void StandAt(Vec3 feet) {
        _world.Player().GetNode().SetPosition(feet);
        _world.Run(0.2);
    }

private:
    StoreWorld& _world;
    Vec3 _offset{0.f};
};

/// A tile reacts once the point of the floor that the camera shows behind the middle of the player's body is
/// on it as it is drawn, from whichever side he comes: a twentieth of a metre inside, and not yet at three
/// twentieths outside.
void ExpectReactsWhenPlainlyOn(StoreWorld& world, const std::vector<DrawnTile>& tiles) {
    constexpr float kJustInside = -0.05f;
    constexpr float kJustOutside = 0.15f;
    ShownPlayer player(world);
    for (const DrawnTile& tile : tiles) {
        const auto& counter = tile.node->Add<PlayerCounter>();
        for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            for (const auto& [outside, reacts] : {std::pair{kJustOutside, false}, {kJustInside, true}}) {
                const float along = glm::dot(glm::abs(side), tile.halfSize) + outside;
                player.ShowAt(tile.node->LocalToWorld(FromGround(tile.center + side * along)));
                EXPECT_EQ(counter.count, reacts ? 1 : 0) << tile.node->Path() << " from " << side.x << ", "
                                                         << side.y << " at " << outside << " outside";
            }
    }
}

TEST(StoreContent, PricesReactWhenThePlayerPlainlyStandsOnThem) {
    StoreWorld world(15);
    world.Boot();
    std::vector<DrawnTile> tiles;
    for (auto* marker : Scene::Current().FindAll<ShopSystem::WorldUnlockableInteractable>()) {
        Node& canvas = *marker->GetNode().Find("Canvas");
        const Vec2 size = canvas.Find("Panel")->Require<UiRect>().Size() * canvas.WorldScale().x;
        tiles.push_back({&marker->GetNode(), Vec2(0), size / 2.f});
    }
    EXPECT_FALSE(tiles.empty());
    ExpectReactsWhenPlainlyOn(world, tiles);
}

TEST(StoreContent, MatsAndSpotsReactWhenThePlayerPlainlyStandsOnThem) {
    StoreWorld world(15);
    SaveFullStore();
    world.Boot();
    std::vector<DrawnTile> tiles;
    // The counter's rug lies before its bench, as modelled.
    for (auto* counter : Scene::Current().FindAll<StorageShelf>())
        tiles.push_back({&counter->GetNode(), Vec2(0, 1.72f), Vec2(1.25f, 0.675f)});
    for (const char* desk :
         {"/Extensions/Office/Unlocked/PlayerDesk/Spot", "/Extensions/Office/Unlocked/HrDesk/Spot"})
        tiles.push_back(UnderSprite(world.NodeAt(desk), "Mark"));
    for (auto* pile : Scene::Current().FindAll<CurrencySystem::MoneyStackArea>())
        tiles.push_back(UnderSprite(pile->GetNode(), "Pad"));
    for (auto* checkout : Scene::Current().FindAll<Checkout>())
        tiles.push_back(UnderSprite(*checkout->GetNode().Find("Register"), "Spot"));
    ExpectReactsWhenPlainlyOn(world, tiles);
}

/// A shelf, a VIP station and the bin react once he comes up to them, from any side that they are used from:
/// a VIP station from its front and its ends, where its spot and its money lie.
TEST(StoreContent, FixturesReactWhenThePlayerComesUpToThem) {
    StoreWorld world(15);
    SaveFullStore();
    world.Boot();
    std::vector<std::pair<Node*, bool>> fixtures;
    for (auto* shelf : Scene::Current().FindAll<Shelf>()) fixtures.emplace_back(&shelf->GetNode(), true);
    for (auto* shelf : Scene::Current().FindAll<VipShelf>()) fixtures.emplace_back(&shelf->GetNode(), false);
    for (auto* bin : Scene::Current().FindAll<TrashBin>()) fixtures.emplace_back(&bin->GetNode(), true);
    ASSERT_GT(fixtures.size(), 20u);

    // As near as the fixture lets him come.
    const float nearest = world.Player().Agent().Radius() - NavSystem::kTouch;
    ShownPlayer player(world);
    for (const auto& [node, isUsedFromBehind] : fixtures) {
        const auto& counter = node->Add<PlayerCounter>();
        const Footprint footprint = node->Require<NavObstacle>().WorldFootprint();
        for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            if (!isUsedFromBehind && glm::dot(side, OnGround(node->Forward())) < -0.5f) continue;
            player.StandAt(FromGround(footprint.center + Vec2(0, 8)));
            ASSERT_EQ(counter.count, 0) << node->Path();
            player.StandAt(FromGround(footprint.center +
                                      side * (glm::dot(glm::abs(side), footprint.Extent()) + nearest)));
            EXPECT_EQ(counter.count, 1) << node->Path() << " from " << side.x << ", " << side.y;
        }
    }
}

/// Holds the stick one way, as a thumb that does not steer round anything.
class PushedStore : public StoreWorld {
public:
    using StoreWorld::HoldStick;
    using StoreWorld::StoreWorld;
};

TEST(StoreContent, PushedNearlyStraightAtTheEndOfAWallOrAFixtureThePlayerSlipsRoundIt) {
    constexpr float kNearTheEnd = 0.25f;
    struct Push {
        const char* what;
        Vec2 inside;  ///< A point of the obstacle, which is found by it.
        Vec2 push;    ///< Straight at one of its faces.
        Vec2 past;    ///< Along that face, the way round the near end.
        float fromTheEnd = kNearTheEnd;
    };
    const Push pushes[] = {
        {"the doorway's east pillar, from the counters' room", {2.3f, 16}, {0, -1}, {-1, 0}},
        {"the doorway's west pillar, from the counters' room", {-2.3f, 16}, {0, -1}, {1, 0}},
        {"the doorway's east pillar, from the hall", {2.3f, 16}, {0, 1}, {-1, 0}},
        {"the doorway's west pillar, from the hall", {-2.3f, 16}, {0, 1}, {1, 0}},
        {"the end of the office's wall, from the office", {-7, 19.8f}, {1, 0}, {0, -1}},
        {"the end of the office's wall, from the counters' room", {-7, 19.8f}, {-1, 0}, {0, -1}},
        {"the first shelf's west end, from before it", {3.2f, 10.3f}, {0, 1}, {-1, 0}},
        // Far from an end, a straight push holds him where he is.
        {"the middle of the hall's front wall", {-4.7f, 0}, {0, -1}, {1, 0}, 2.35f},
    };
    // Almost straight: turned a little either way.
    constexpr float kTurns[] = {-8, 0, 8};

    for (const int framesPerSecond : {60, 30, 15}) {
        PushedStore world(framesPerSecond);
        world.Boot();
        for (const char* id : {"office", "shelf_wide_leaf_1"}) world.Area(id).Unlock();
        // Until the first objective has shown where it leads, he cannot move.
        world.Run(3);
        for (const Push& push : pushes) {
            const auto obstacles = Scene::Current().FindAll<NavObstacle>();
            const auto found = std::ranges::find_if(obstacles, [&](const NavObstacle* obstacle) {
                return obstacle->IsActive() && obstacle->WorldFootprint().Contains(push.inside);
            });
            ASSERT_NE(found, obstacles.end()) << push.what;
            const Footprint footprint = (*found)->WorldFootprint();
            const Vec2 extent = footprint.Extent();
            const Vec2 corner = footprint.center - push.push * glm::dot(glm::abs(push.push), extent) +
                                push.past * glm::dot(glm::abs(push.past), extent);
            const bool slips = push.fromTheEnd <= kNearTheEnd;
            for (const float turn : slips ? std::span(kTurns) : std::span(kTurns).subspan(1, 1)) {
                // Before the face, the end to his side.
                const Vec2 start = corner - push.past * push.fromTheEnd - push.push * (kBoxClearance + 0.1f);
                world.Player().Agent().Warp(FromGround(start));
                const float angle = glm::radians(turn);
                const Vec2 way = push.push * std::cos(angle) + RightOf(push.push) * std::sin(angle);
                world.RunUntil(
                    [&] {
                        world.HoldStick(FromGround(way));
                        return false;
                    },
                    1);
                world.LetGo();
                world.Run(0.2);
                const Vec2 there = OnGround(world.PlayerPosition());
                const float beyond = glm::dot(there - corner, push.push);
                if (slips)
                    EXPECT_GT(beyond, 0.5f) << push.what << ", turned by " << turn << " degrees, at "
                                            << framesPerSecond << " frames a second";
                else
                    EXPECT_LT(glm::distance(there, start), 0.15f)
                        << push.what << ", at " << framesPerSecond << " frames a second";
            }
        }
    }
}

TEST(StoreContent, ARoomOnceBoughtPutsOnSaleWhatComesNextWhereThePlayerSeesIt) {
    StoreWorld world;
    world.Boot();
    world.Run(3);
    // He stands where he pays and looks; the test buys.
    world.Player().GetNode().Require<Trigger>().SetEnabled(false);
    const Node& bar = world.NodeAt("Interface/Hud/Backing");
    const float top = bar.LocalToWorld(Vec3(UiRect::BoundsOf(&bar).Min(), 0)).y;
    const auto isSeen = [&](Vec3 point) {
        const Vec3 seen = Camera::Main()->WorldToScreen(point);
        return seen.x > 0 && seen.x < world.screen.size.x && seen.y > 0 && seen.y < top;
    };
    const std::vector<std::string> tutorial = TutorialAreaIds();
    const auto buy = [&](Area& area) {
        // He stands in the room he has just bought, and beyond the tutorial nothing but what is on sale shows
        // him where to go next.
        if (area.GetNode().Path().starts_with("/Extensions/") &&
            std::ranges::find(tutorial, area.Id()) == tutorial.end()) {
            world.Player().Agent().Warp(area.MarkerPosition());
            world.Run(2);
            EXPECT_FALSE(area.NextPurchasables().empty()) << area.Id() << " puts nothing on sale";
            for (const Area* next : area.NextPurchasables())
                EXPECT_TRUE(isSeen(next->MarkerPosition()))
                    << area.Id() << " puts " << next->Id() << " on sale out of sight";
        }
        area.Unlock();
        world.Run(0.2);
    };
    for (const std::string& id : tutorial) buy(world.Area(id));
    for (const std::string& id : FinalAreaIds()) world.Area(id).SetUnlockable();
    for (auto onSale = world.AreasOnSale(); !onSale.empty(); onSale = world.AreasOnSale())
        buy(**std::ranges::min_element(onSale, {}, &Area::RemainingMoney));
    for (const Area* area : world.Areas()) EXPECT_TRUE(area->IsUnlocked()) << area->Id();
}

/// One of each figure, as it stands or walks in the store.
struct Person {
    const Node* node;
    std::string name;
    float reach;
    const NavAgent* agent;
    const NavObstacle* obstacle;
};

std::vector<Person> OneOfEachPerson() {
    std::vector<Person> people;
    Assets& assets = Service<Assets>();
    // The player and the cashiers stand in the store; the others come out of pools.
    for (const std::string& name : assets.NamesIn("templates/people", ".json"))
        if (name != "cashier") Scene::Current().Instantiate(assets.Load<Template>("people/" + name));
    std::set<const Mesh*> figures;
    for (const SkinnedMeshRenderer* renderer : Scene::Current().FindAll<SkinnedMeshRenderer>(true)) {
        const Mesh* mesh = renderer->GetMesh();
        if (!mesh || !Units::IsFigure(*mesh) || !figures.insert(mesh).second) continue;
        const Node& node = renderer->GetNode();
        people.push_back(
            {&node, mesh->name, Units::FigureReach(node), node.Get<NavAgent>(), node.Get<NavObstacle>()});
        EXPECT_TRUE(people.back().agent || people.back().obstacle) << mesh->name;
    }
    EXPECT_EQ(people.size(), assets.NamesIn("models/people", ".glb").size() - 1);
    return people;
}

/// The clips that a person's content names: its template and those it is made from, the data that they name,
/// and the data that this names in turn. The player's own data is bound for the whole scene.
std::set<std::string> ClipsNamedFor(const Person& person) {
    static const std::regex kClip(R"x("(people/clips#\w+)")x");
    static const std::regex kData(R"x("(SO/[^"]+)")x");
    static const std::regex kTemplate(R"x("template": "([^"]+)")x");
    const Assets& assets = Service<Assets>();
    std::set<std::string> clips;
    std::set<std::string> read;
    std::vector<std::string> files = {person.name == "player" ? "templates/player.json"
                                                              : "templates/people/" + person.name + ".json"};
    if (person.name == "player") files.push_back(DataAsset::FileOf("SO/Player/Player Animation Data"));
    while (!files.empty()) {
        const std::string file = files.back();
        files.pop_back();
        if (!read.insert(file).second) continue;
        const std::string text = assets.ReadFile(file);
        const auto each = [&](const std::regex& pattern, auto take) {
            for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
                 match != std::sregex_iterator(); ++match)
                take((*match)[1].str());
        };
        each(kClip, [&](const std::string& clip) { clips.insert(clip); });
        each(kData, [&](const std::string& data) {
            if (assets.HasFile(DataAsset::FileOf(data))) files.push_back(DataAsset::FileOf(data));
        });
        each(kTemplate, [&](const std::string& from) { files.push_back("templates/" + from + ".json"); });
    }
    return clips;
}

TEST(StoreContent, PeopleOnTheirSpotsStandClearOfEachOther) {
    StoreWorld world;
    world.Boot();
    // However the figures are dressed, and whatever they play there, no two on neighbouring spots are drawn
    // more than a tenth inside each other. VIPs stand only where they pick plants and have them upgraded.
    float widestVip = 0;
    float player = 0;
    float widestOfTheRest = 0;
    for (const Person& person : OneOfEachPerson()) {
        const bool isVip = person.node->Get<Units::VipCustomerNpcs::VipCustomerNpc>();
        const bool isThePlayer = person.node == &world.Player().GetNode();
        float& kind = isVip ? widestVip : isThePlayer ? player : widestOfTheRest;
        kind = std::max(kind, person.reach);
    }
    const auto reach = [&](const Place& place) {
        return std::max({widestOfTheRest, place.isThePlayers ? player : 0, place.isTheVips ? widestVip : 0});
    };
    std::vector<Place> places = PlacesOfTheStore(world);
    // A cashier stands beside the register's spot, where the player is served.
    for (const auto& [path, fields] : PlacedInStore("CashierNpc")) {
        const Node& cashier = world.NodeAt(path);
        places.push_back({&cashier, cashier.Position()});
    }
    // People come and go through the doors, and do not stand there.
    std::erase_if(places, [](const Place& place) { return place.node->Path().starts_with("/Places/"); });
    for (auto one = places.begin(); one != places.end(); ++one)
        for (auto other = one + 1; other != places.end(); ++other)
            EXPECT_GE(distance(OnGround(one->point), OnGround(other->point)),
                      reach(*one) + reach(*other) - 0.1f)
                << one->node->Path() << " and " << other->node->Path();
    // Nor inside a fixture, in the whole store.
    for (const std::string& id : TutorialAreaIds()) world.Area(id).Unlock();
    for (const std::string& id : FinalAreaIds()) world.Area(id).SetUnlockable();
    for (auto onSale = world.AreasOnSale(); !onSale.empty(); onSale = world.AreasOnSale())
        onSale.front()->Unlock();
    world.Run(0.2);
    for (const NavObstacle* obstacle : Scene::Current().FindAll<NavObstacle>()) {
        if (!obstacle->IsActive() || obstacle->GetNode().Get<SkinnedMeshRenderer>()) continue;
        for (const Place& place : places) {
            if (!place.IsInUse()) continue;
            EXPECT_GE(obstacle->WorldFootprint().DistanceTo(OnGround(place.point)), reach(place) - 0.1f)
                << place.node->Path() << " and " << obstacle->GetNode().Path();
        }
    }
}

/// Where the camera draws some of a node's vertices, as a box on the screen.
struct ScreenBox {
    void Add(Vec3 point) {
        const Vec2 seen(Camera::Main()->WorldToScreen(point));
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    void Add(const ScreenBox& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    /// How far the two boxes are drawn inside each other, the lesser way; 0 where they are clear.
    float Overlap(const ScreenBox& other) const {
        const Vec2 inside = glm::min(high, other.high) - glm::max(low, other.low);
        return std::max(0.f, std::min(inside.x, inside.y));
    }

    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
};

/// A figure's head with its hair and hat, as the camera draws it in the pose that it plays now.
ScreenBox DrawnHead(const Node& figure) {
    const Mesh& mesh = *figure.Require<SkinnedMeshRenderer>().GetMesh();
    const Skeleton& rig = *mesh.skeleton;
    Pose pose(rig);
    figure.GetInParents<AnimationPlayer>()->AddTo(pose);
    std::vector<Mat4> matrices(rig.joints.size());
    pose.ComputeSkinMatrices(matrices);
    const auto head = static_cast<std::uint8_t>(std::ranges::find(rig.joints, JointIdOf("head"), &Joint::id) -
                                                rig.joints.begin());
    ScreenBox box;
    for (std::size_t i = 0; i < mesh.skin.size(); ++i) {
        const VertexSkin& skin = mesh.skin[i];
        const auto strongest =
            std::ranges::max_element(&skin.weights[0], &skin.weights[0] + 4) - &skin.weights[0];
        if (skin.joints[strongest] != head) continue;
        Vec4 posed{0.f};
        for (int k = 0; k < 4; ++k)
            posed += skin.weights[k] * (matrices[skin.joints[k]] * Vec4(mesh.vertices[i].position, 1));
        box.Add(figure.LocalToWorld(Vec3(posed)));
    }
    return box;
}

/// Everything drawn of a node and of the nodes below it.
ScreenBox Drawn(Node& node) {
    ScreenBox box;
    for (const MeshRenderer* renderer : node.GetAllInChildren<MeshRenderer>())
        for (const Vertex& vertex : renderer->GetMesh()->vertices)
            box.Add(renderer->GetNode().LocalToWorld(vertex.position));
    return box;
}

/// Shoppers who wait at a till face it and hold their plants before them, towards the camera: each plant is
/// drawn clear of the faces of the others in the queue, whoever waits there, whichever plant they hold and
/// however they sway as they wait, as the player sees them from the till.
TEST(StoreContent, ShoppersWaitingAtATillHoldTheirPlantsClearOfTheOthersFaces) {
    StoreWorld world;
    world.Boot();
    Assets& assets = Service<Assets>();
    std::vector<Node*> shoppers;
    for (const std::string& name : assets.NamesIn("templates/people", ".json")) {
        if (!name.starts_with("customer")) continue;
        Node& shopper = Scene::Current().Instantiate(assets.Load<Template>("people/" + name));
        shopper.Require<Units::CustomerNpcs::CustomerStateManager>().SetEnabled(false);
        shopper.Require<NavAgent>().SetEnabled(false);
        shopper.SetActive(true);
        shopper.Require<Units::CustomerNpcs::CustomerAnimations>().PlayHoldingIdle();
        shoppers.push_back(&shopper);
    }
    std::vector<std::string> plants;
    for (const std::string& name : assets.NamesIn("templates/plants", ".json"))
        if (!name.ends_with("upgraded")) plants.push_back(name);
    ASSERT_FALSE(shoppers.empty());
    ASSERT_FALSE(plants.empty());
    // Each kind of plant is held by one shopper or another.
    for (std::size_t i = 0; i < std::max(shoppers.size(), plants.size()); ++i) {
        Node& plant =
            Scene::Current().Instantiate(assets.Load<Template>("plants/" + plants[i % plants.size()]));
        plant.SetActive(true);
        shoppers[i % shoppers.size()]->Find("Hands")->Require<StackArea>().AddItem(plant.Require<Product>(),
                                                                                   false);
    }
    world.Run(2);

    Units::Players::Player& player = world.Player();
    player.Agent().SetEnabled(false);
    for (const auto& [path, fields] : PlacedInStore("Checkout")) {
        Node& checkout = world.NodeAt(path);
        player.GetNode().SetPosition(checkout.Find("Register")->Position());
        world.Run(3);
        std::vector<Vec3> spots = SpotsIn(fields, "customerTargetPoints");
        for (Vec3& spot : spots) spot = checkout.LocalToWorld(spot);
        std::vector<ScreenBox> heads(spots.size());
        std::vector<ScreenBox> plantsHeld(spots.size());
        for (int moment = 0; moment < 8; ++moment) {
            world.Run(0.2);
            for (std::size_t i = 0; i < spots.size(); ++i)
                for (Node* shopper : shoppers) {
                    shopper->SetPosition(spots[i]);
                    shopper->SetRotation(checkout.Rotation());
                    heads[i].Add(DrawnHead(*shopper));
                    for (IStackable* item : shopper->Find("Hands")->Require<StackArea>().Stackables())
                        plantsHeld[i].Add(Drawn(item->Transform()));
                }
        }
        for (std::size_t one = 0; one < spots.size(); ++one)
            for (std::size_t other = 0; other < spots.size(); ++other) {
                if (one == other) continue;
                EXPECT_EQ(plantsHeld[one].Overlap(heads[other]), 0)
                    << path << ": the plant held on spot " << one << " in the face on spot " << other;
            }
    }
}

/// Navigation keeps everybody far enough apart, the hired cashier too, that nobody is drawn more than a tenth
/// of a metre inside anybody, as measured from the models: a wider hat fails it.
TEST(StoreContent, NavigationKeepsPeopleApartAsTheyAreDrawn) {
    constexpr float kDeepest = 0.1f;
    StoreWorld world;
    world.Boot();
    const std::vector<Person> people = OneOfEachPerson();
    // Each is measured in whatever it plays, a mixer's clips as far as it goes: a clip that the data
    // names and the measure leaves out fails it.
    for (const Person& person : people) {
        const std::vector<LinearMixer::Mix> gaits = Units::PlayedGaits(*person.node);
        const std::set<std::string> named = ClipsNamedFor(person);
        EXPECT_FALSE(named.empty()) << person.name;
        for (const std::string& name : named) {
            const Clip* clip = &Service<Assets>().Load<Clip>(name);
            EXPECT_TRUE(std::ranges::any_of(gaits,
                                            [&](const LinearMixer::Mix& gait) {
                                                return (gait.lower == clip && gait.upperWeight < 1) ||
                                                       (gait.upper == clip && gait.upperWeight > 0);
                                            }))
                << person.name << " is not measured in " << name;
        }
    }
    for (const Person& one : people) {
        if (!one.agent) continue;
        for (const Person& other : people) {
            const float nearest = other.agent
                                      ? one.agent->Radius() + other.agent->Radius() - NavSystem::kTouch
                                      : std::min(other.obstacle->WorldFootprint().halfSize.x,
                                                 other.obstacle->WorldFootprint().halfSize.y) +
                                            std::max(kBoxClearance, one.agent->Radius() - NavSystem::kTouch);
            EXPECT_LE(one.reach + other.reach - nearest, kDeepest) << one.name << " and " << other.name;
        }
    }
}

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
