#include "playtest/store_world.h"

#include <limits>

#include "backend/drennic_settings_so.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_system.h"
#include "engine/time/time.h"
#include "game/money/currency_manager.h"

namespace playtest {
namespace {

constexpr double kSecondsForOpening = 0.25;
/// A path's corner that is nearer than this counts as passed.
constexpr float kCornerReach = 0.02f;
constexpr float kGoalReach = 0.25f;
/// Nearer than this beyond touching, one who stands ahead is stepped round.
constexpr float kStepRoundWithin = 0.15f;
/// Slower than this, one stands.
constexpr float kStanding = 0.05f;
/// Gaining no more than this on the way for so long, he is held; and then he goes round to the point of the
/// way this far on.
constexpr float kGain = 0.1f;
constexpr double kHeldFor = 1;
constexpr float kWayRoundAhead = 5;

}  // namespace

StoreWorld::StoreWorld(int framesPerSecond, std::uint64_t seed, const std::string& dataFolder)
    : TestWorld(framesPerSecond, seed, dataFolder) {
    DrennicSDK::DrennicSettingsSO::Get().Host = "backend.test";
    http.respond = [](const HttpRequest&) { return HttpResponse{HttpResult::Success, 200, "{}"}; };
}

void StoreWorld::Boot() {
    LoadScene("startup");
    if (!RunUntil([] { return Scene::Current().Name() == "store"; }))
        throw std::runtime_error("the start-up never reached the store");
    Run(kSecondsForOpening);
}

int StoreWorld::Money() const {
    return Get<CurrencySystem::CurrencyManager>().PlayerMoney();
}

const std::vector<StoreWorld::PurchasableWorldObject*>& StoreWorld::Areas() const {
    return Get<UnlockableSystem::PurchasableController>().Purchasables();
}

StoreWorld::PurchasableWorldObject& StoreWorld::Area(std::string_view id) const {
    const auto found = std::ranges::find(Areas(), id, &PurchasableWorldObject::Id);
    if (found == Areas().end()) throw std::invalid_argument("there is no area " + std::string(id));
    return **found;
}

std::vector<StoreWorld::PurchasableWorldObject*> StoreWorld::AreasOnSale() const {
    std::vector<PurchasableWorldObject*> onSale;
    for (PurchasableWorldObject* area : Areas())
        if (area->IsSet() && !area->IsUnlocked()) onSale.push_back(area);
    return onSale;
}

bool StoreWorld::SteerTowards(Vec3 goal) {
    const Vec3 position = PlayerPosition();
    const NavPath path = NavSystem::FindPath(position, goal);
    if (path.corners.empty()) return false;

    if (path.Length() < Reach()) {
        LetGo();
        return path.complete;
    }
    const auto next = std::find_if(path.corners.begin(), path.corners.end() - 1,
                                   [&](Vec3 corner) { return distance(corner, position) > kCornerReach; });
    HoldStick(PastWhoeverStands(*next - position));
    return false;
}

float StoreWorld::Reach() const {
    // At a low frame rate one stride is longer than the reach.
    return std::max(kGoalReach, 0.6f * Player().GetMovementSpeed() * Time::Delta());
}

Vec3 StoreWorld::PastWhoeverStands(Vec3 direction) const {
    const Vec3 position = PlayerPosition();
    const NavAgent& self = Player().GetNode().Require<NavAgent>();
    for (const NavAgent* other : Scene::Current().FindAll<NavAgent>()) {
        const Vec3 offset = (other->GetNode().Position() - position) * Vec3(1, 0, 1);
        if (other == &self || glm::length(other->Velocity()) > kStanding ||
            glm::length(offset) > self.Radius() + other->Radius() + kStepRoundWithin ||
            glm::dot(offset, direction) <= 0)
            continue;
        // Along them, on the side with floor, the nearer way first.
        const Vec3 along = Normalized(glm::cross(offset, Vec3(0, 1, 0)));
        Vec3 sides[] = {along, -along};
        if (glm::dot(along, direction) < 0) std::swap(sides[0], sides[1]);
        for (const Vec3 side : sides)
            if (SystemOf<NavSystem>().Mesh().FreeSpotAt(position + side * self.Radius())) return side;
    }
    return direction;
}

void StoreWorld::LetGo() {
    if (_thumb.IsDown()) _thumb.Release();
}

bool StoreWorld::WalkTo(Vec3 goal, double seconds) {
    // Held by those who stand in his way, he takes another way round them, as a player would.
    std::vector<Vec2> wayRound;
    float nearest = std::numeric_limits<float>::max();
    double gainedAt = Time::Now();
    const bool hasArrived = RunUntil(
        [&] {
            const Vec2 here = OnGround(PlayerPosition());
            if (!wayRound.empty() && glm::distance(wayRound.front(), here) < Reach()) {
                wayRound.erase(wayRound.begin());
                nearest = std::numeric_limits<float>::max();
            }
            // How far he has still to go: to the next corner while he goes round.
            const NavPath path = NavSystem::FindPath(PlayerPosition(), goal);
            const float left = wayRound.empty() ? path.Length() : glm::distance(wayRound.front(), here);
            if (left < nearest - kGain) {
                nearest = left;
                gainedAt = Time::Now();
            } else if (Time::Now() - gainedAt > kHeldFor) {
                gainedAt = Time::Now();
                nearest = std::numeric_limits<float>::max();
                wayRound = SystemOf<NavSystem>().FindWayRound(Player().Agent(), path, kWayRoundAhead);
            }
            if (wayRound.empty()) return SteerTowards(goal);
            HoldStick(FromGround(wayRound.front() - here));
            return false;
        },
        seconds);
    LetGo();
    Step();
    Step();
    return hasArrived;
}

void StoreWorld::HoldStick(Vec3 direction) {
    // Between the objective and the office panels. The camera never turns, so up is forward.
    const Vec2 middle = screen.size * Vec2(0.5f, 0.62f);
    // Within the ring, which a longer pull would drag along.
    const float pull = 0.08f * std::min(screen.size.x, screen.size.y);
    if (_thumb.IsDown())
        _thumb.DragTo(middle + pull * normalize(Vec2(direction.x, direction.z)));
    else
        _thumb.Press(middle);
}

}  // namespace playtest
