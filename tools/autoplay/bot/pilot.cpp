#include "bot/pilot.h"

#include <algorithm>
#include <limits>

#include "engine/camera/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_system.h"
#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"
#include "game/joystick/variable_joystick.h"
#include "game/player/player.h"

namespace autoplay {

namespace {

constexpr float kQuickestReaction = 0.2f;
constexpr float kSlowestReaction = 0.6f;
/// How far the finger is dragged, as a share of the screen's width.
constexpr float kDrag = 0.08f;
constexpr float kNearEnough = 0.15f;
constexpr float kLookAgainAfter = 0.25f;
/// Long enough to show in the report as a walk that took too long.
constexpr float kGiveUpAfter = 60;
/// Whoever stands on the goal holds the player off; this near it, one who gains no more ground is there.
constexpr float kBlockedNear = 1.2f;
constexpr float kBlockedFor = 0.5f;
constexpr float kBackOutAfter = 5;
constexpr float kBackingOut = 1;
/// Gaining less ground than this, it is held.
constexpr float kLeastGain = 0.02f;
/// Held for so long by somebody in the way, it steps round them, for so long.
constexpr float kHeldFor = 0.4f;
constexpr float kSidestep = 0.6f;
constexpr float kOnwardInSidestep = 0.3f;
/// Somebody this near, and no more than about 70 degrees off the way ahead, is in the way.
constexpr float kInTheWayWithin = 1;
constexpr float kInTheWayAhead = 0.3f;
/// Off the goal of somebody who walks to where it stands.
constexpr float kMakingWay = 1.2f;
/// Held this long, it looks for another way round those who stand in its own, past them to the point of its
/// path this far on.
constexpr float kLookRoundAfter = 1;
constexpr float kWayRoundAhead = 5;
constexpr float kLeastClearance = 0.1f;
constexpr float kMostClearance = 0.6f;

/// A path hugs its corners, and whoever cuts one by a hair walks squarely into the wall.
std::vector<Vec3> WithClearance(const std::vector<Vec3>& corners, float clearance) {
    std::vector<Vec3> wide = corners;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 in = Normalized(corners[i] - corners[i - 1]);
        const Vec3 out = Normalized(corners[i + 1] - corners[i]);
        wide[i] += clearance * Normalized(in - out);
    }
    return wide;
}

}  // namespace

Vec3 Pilot::Position() const {
    return _player.GetNode().Position();
}

Routine Pilot::WalkTo(Vec3 goal) {
    std::vector<Vec3> corners;
    std::size_t next = 0;
    double plannedAt = 0;
    /// Up to which corner it walks another way round those who stand in its own, and plans nothing afresh.
    std::size_t wayRoundEnds = 0;
    float nearest = std::numeric_limits<float>::max();
    float stillFor = 0;
    Sidestep sidestep;
    const auto plan = [&] {
        // No one clearance suits both a slow frame rate and a narrow gap, but some try will.
        corners = WithClearance(NavSystem::FindPath(Position(), goal).corners,
                                Between(kLeastClearance, kMostClearance));
        next = 1;
        wayRoundEnds = 0;
        plannedAt = Time::Now();
        sidestep.nearest = std::numeric_limits<float>::max();
    };
    // Past those who stand in the way that is still to walk, where there is such a way.
    const auto takeWayRound = [&](const NavPath& ahead) {
        const std::vector<Vec2> way =
            SystemOf<NavSystem>().FindWayRound(_player.Agent(), ahead, kWayRoundAhead);
        if (way.empty()) return false;
        std::vector<Vec3> round{Position()};
        for (const Vec2 corner : way) round.push_back(Vec3(corner.x, goal.y, corner.y));
        const std::vector<Vec3> rest = NavSystem::FindPath(round.back(), goal).corners;
        round.insert(round.end(), rest.begin() + std::min<std::size_t>(1, rest.size()), rest.end());
        corners = std::move(round);
        next = 1;
        wayRoundEnds = way.size();
        nearest = std::numeric_limits<float>::max();
        stillFor = 0;
        return true;
    };
    for (float walked = 0; walked < kGiveUpAfter;) {
        if (!_finger.IsDown()) co_await TakeStick();
        if (corners.empty() || (next > wayRoundEnds && Time::Now() > plannedAt + kLookAgainAfter)) plan();
        // The player has one speed, so a corner can only be hit to within half a step.
        const float reach = std::max(kNearEnough, 0.6f * _player.GetMovementSpeed() * Time::Delta());
        while (next < corners.size() && glm::distance(corners[next], Position()) < reach) ++next;
        if (next >= corners.size()) co_return;

        Steer(Aim(corners[next] - Position(), sidestep));
        co_await NextFrame();

        const bool isStickDead = _player.Joystick().Direction() == Vec2(0);
        if (isStickDead) co_await Halt();
        if (isStickDead || _player.GetMovementInput() != Vec2(0)) walked += Time::Delta();
        _longestWalk = std::max(_longestWalk, walked);

        const float distance = glm::distance(Position(), goal);
        // What it has still to walk.
        NavPath ahead{{Position()}};
        ahead.corners.insert(ahead.corners.end(), corners.begin() + static_cast<std::ptrdiff_t>(next),
                             corners.end());
        stillFor = ahead.Length() < nearest - kLeastGain ? 0 : stillFor + Time::Delta();
        nearest = std::min(nearest, ahead.Length());
        if (distance < kBlockedNear && stillFor > kBlockedFor) co_return;
        if (stillFor > kLookRoundAfter && next > wayRoundEnds && takeWayRound(ahead)) continue;
        // Held in a knot of people, a person backs out of it and goes round them from there, where he can
        // see a way that he could not from among them; or else tries again.
        if (stillFor > kBackOutAfter) {
            const Vec3 back = Position() - corners[next];
            const Vec3 aside = Normalized(Vec3(-back.z, 0, back.x)) * Between(-1.f, 1.f);
            for (const double until = Time::Now() + kBackingOut; Time::Now() < until;) {
                Steer(Normalized(back) + aside);
                co_await NextFrame();
                walked += Time::Delta();
            }
            stillFor = 0;
            nearest = std::numeric_limits<float>::max();
            plan();
            takeWayRound(NavPath{corners});
        }
    }
}

Vec3 Pilot::Aim(Vec3 ahead, Sidestep& sidestep) const {
    const float toCorner = glm::length(ahead);
    sidestep.heldFor = toCorner < sidestep.nearest - kLeastGain ? 0 : sidestep.heldFor + Time::Delta();
    sidestep.nearest = std::min(sidestep.nearest, toCorner);
    if (sidestep.heldFor > kHeldFor) {
        if (const std::optional<Vec3> blocker = InTheWay(ahead)) {
            // Away from them first; held again soon after, the other way, and so on.
            const Vec3 right = Normalized(Vec3(-ahead.z, 0, ahead.x));
            const bool isAgain = Time::Now() < sidestep.until + 2 * kSidestep && ++sidestep.tries % 2 == 1;
            sidestep.way = (glm::dot(*blocker - Position(), right) > 0) != isAgain ? -right : right;
            sidestep.until = Time::Now() + kSidestep;
        }
        sidestep.heldFor = 0;
        sidestep.nearest = toCorner;
    }
    return Time::Now() < sidestep.until ? sidestep.way + Normalized(ahead) * kOnwardInSidestep : ahead;
}

Routine Pilot::MakeWay() {
    for (const NavAgent* other : Others()) {
        const Vec3 goal = other->Destination();
        if (!other->IsWalking() || glm::distance(OnGround(goal), OnGround(Position())) > 2 * other->Radius())
            continue;
        // Whoever stands right on it steps off somewhere.
        const Vec3 away = Position() - goal + Vec3(0.01f, 0, 0);
        co_await WalkTo(Position() + Normalized(away) * kMakingWay);
        co_return;
    }
}

std::optional<Vec3> Pilot::InTheWay(Vec3 direction) const {
    std::optional<Vec3> nearest;
    for (const NavAgent* other : Others()) {
        const Vec3 offset = other->GetNode().Position() - Position();
        if (glm::length(offset) > kInTheWayWithin ||
            glm::dot(Normalized(offset), Normalized(direction)) < kInTheWayAhead)
            continue;
        if (!nearest || glm::length(offset) < glm::distance(*nearest, Position()))
            nearest = other->GetNode().Position();
    }
    return nearest;
}

std::vector<const NavAgent*> Pilot::Others() const {
    std::vector<const NavAgent*> others;
    for (const NavAgent* agent : Scene::Current().FindAll<NavAgent>())
        if (&agent->GetNode() != &_player.GetNode()) others.push_back(agent);
    return others;
}

Routine Pilot::Halt() {
    if (_finger.IsDown()) _finger.Release();
    co_await Seconds(Between(kQuickestReaction, kSlowestReaction));
}

Routine Pilot::Tap(const Node* button) {
    co_await Halt();
    _finger.Tap(*button);
    co_await Halt();
}

Routine Pilot::TakeStick() {
    std::optional<Vec2> grip;
    while (!(grip = FindGrip())) co_await Halt();
    _grip = *grip;
    _finger.Press(_grip);
    co_await NextFrame();
}

void Pilot::Steer(Vec3 direction) {
    const Vec3 onScreen = FromEuler({0, -Camera::Main()->GetNode().Euler().y, 0}) * direction;
    _finger.DragTo(_grip + Normalized(Vec2(onScreen.x, onScreen.z)) * kDrag * Service<Screen>().Size().x);
}

/// The lowest place up the middle of the screen at which no panel covers the joystick.
std::optional<Vec2> Pilot::FindGrip() const {
    for (int tenths = 2; tenths < 10; ++tenths) {
        const Vec2 point = Service<Screen>().Size() * Vec2(0.5f, 0.1f * static_cast<float>(tenths));
        const Graphic* touched = SystemOf<UiSystem>().GraphicAt(point);
        if (touched && touched->GetNode().GetInParents<Joystick>()) return point;
    }
    return std::nullopt;
}

}  // namespace autoplay
