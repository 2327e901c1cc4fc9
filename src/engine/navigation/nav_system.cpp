#include "engine/navigation/nav_system.h"

#include "engine/core/services.h"
#include "engine/navigation/grid_way.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_box.h"
#include "engine/navigation/nav_route.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Kept beyond `kTouch` from others, so that rounding never takes anybody in.
constexpr float kSpare = 1e-3f;
/// One who stands may shuffle this far and still be where it stood.
constexpr float kStill = 0.05f;
/// The search for a spot where nobody stands.
constexpr int kDirections = 12;
constexpr float kSearchStep = 0.25f;
constexpr float kFarthestSearch = 2.5f;
constexpr float kFar = 1e6f;
/// A way round those who stand is looked for over cells this wide, this far beyond the straight way (and,
/// where there is none, that far), and keeps this much further from them than they may be come into.
constexpr float kRoundCell = 0.2f;
constexpr float kRoundMargin = 4.5f;
constexpr float kWiderRoundMargin = 6.5f;
constexpr float kRoundSpare = 0.05f;

Vec2 Where(const NavAgent& agent) {
    return OnGround(agent.GetNode().Position());
}

/// How near the middle of one of the `radius` may come to the other's.
float Apart(float radius, const NavAgent& other) {
    return radius + other.Radius() - NavSystem::kTouch;
}

}  // namespace

NavPath NavSystem::FindPath(Vec3 from, Vec3 to) {
    return SystemOf<NavSystem>().Mesh().FindPath(from, to);
}

NavMesh& NavSystem::Mesh() {
    for (NavBox* box : _movedBoxes) box->Imprint(_mesh, box->WorldFootprint());
    _movedBoxes.clear();
    _mesh.Bake();
    return _mesh;
}

void NavSystem::Step(float deltaTime) {
    Mesh();

    _present.clear();
    _crowd.clear();
    for (NavAgent* agent : _agents) {
        if (!agent->GetNode().IsActive()) continue;
        _present.push_back(agent);
        _crowd.push_back({Where(*agent), OnGround(agent->Velocity()), agent->Radius()});
    }
    for (std::size_t i = 0; i < _present.size(); ++i)
        if (_present[i]->IsActive()) _present[i]->Step(_crowd[i], _crowd, deltaTime);
}

bool NavSystem::IsClear(Vec3 point, float radius, const NavAgent* self) const {
    return std::ranges::none_of(_agents, [&](const NavAgent* agent) {
        return agent != self && agent->GetNode().IsActive() &&
               glm::distance(Where(*agent), OnGround(point)) < Apart(radius, *agent);
    });
}

bool NavSystem::IsStandingAt(Vec2 point, const NavAgent& self) const {
    return std::ranges::any_of(_agents, [&](const NavAgent* agent) {
        return agent != &self && agent->GetNode().IsActive() && !agent->IsOnTheWay() &&
               glm::distance(Where(*agent), point) < kStill;
    });
}

void NavSystem::MakeRoom(const Footprint& area) {
    const auto isInTheWay = [&](const NavAgent* agent) {
        // Whoever the mesh no longer holds would otherwise be put on it anywhere.
        return agent->GetNode().IsActive() && area.DistanceTo(Where(*agent)) < kBoxClearance;
    };
    // Nobody stands about while the scene loads, and every bake on the way would be wasted.
    if (std::ranges::none_of(_agents, isInTheWay)) return;
    Mesh();
    for (NavAgent* agent : _agents) {
        if (!isInTheWay(agent)) continue;
        Node& node = agent->GetNode();
        if (const std::optional<NavSpot> spot =
                _mesh.FindFreeSpotOutside(area, node.Position(), agent->Radius())) {
            const Vec3 clear = FindClearSpot(spot->position, agent->Radius(), &area, agent);
            node.SetPosition({clear.x, node.Position().y, clear.z});
        }
    }
}

bool NavSystem::IsNearFixture(Vec2 point, float radius) const {
    return std::ranges::any_of(_mesh.Obstacles(), [&](const Footprint& obstacle) {
        return obstacle.DistanceTo(point) < radius - kTouch;
    });
}

Vec3 NavSystem::FindClearSpot(Vec3 point, float radius, const Footprint* area, const NavAgent* self) {
    // The nearest floor outside an area lies as near a fixture beside it as the mesh lets anybody stand.
    if (IsClear(point, radius, self) && !(area && IsNearFixture(OnGround(point), radius))) return point;
    Mesh();
    for (float reach = kSearchStep; reach <= kFarthestSearch; reach += kSearchStep) {
        for (int i = 0; i < kDirections; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kDirections;
            const Vec3 there = point + FromGround(Vec2(std::cos(angle), std::sin(angle)) * reach);
            const std::optional<Vec3> free = _mesh.FreeSpotAt(there);
            if (!free || (area && area->DistanceTo(OnGround(there)) < radius) ||
                !IsClear(there, radius, self) || IsNearFixture(OnGround(there), radius))
                continue;
            // Not through a wall.
            if (_mesh.FindPath(point, there).Length() < 2 * reach) return *free;
        }
    }
    return point;
}

std::vector<Vec2> NavSystem::FindWayRound(const NavAgent& walker, const NavPath& way, float ahead) {
    Mesh();
    if (way.corners.empty()) return {};
    std::vector<const NavAgent*> standing;
    for (const NavAgent* agent : _agents)
        if (agent != &walker && agent->GetNode().IsActive() &&
            (!agent->IsOnTheWay() || agent->_manner == NavAgent::Manner::Waiting))
            standing.push_back(agent);
    const Vec2 here = Where(walker);
    // Anywhere no nearer to anybody or anything than where it stands will do as well: held between them, it
    // could not set out otherwise.
    const auto isOffFixtures = [&](Vec2 point) {
        return std::ranges::none_of(_mesh.Obstacles(), [&](const Footprint& obstacle) {
            return obstacle.DistanceTo(point) <
                   std::min(walker.Radius() - kTouch + kRoundSpare, obstacle.DistanceTo(here));
        });
    };
    const auto isFree = [&](Vec2 point) {
        return std::ranges::none_of(standing,
                                    [&](const NavAgent* other) {
                                        const Vec2 there = Where(*other);
                                        return glm::distance(point, there) <
                                               std::min(Apart(walker.Radius(), *other) + kRoundSpare,
                                                        glm::distance(here, there));
                                    }) &&
               isOffFixtures(point) && _mesh.FreeSpotAt(FromGround(point));
    };
    // Hemmed in by those who stand, it may slip past them to set out, but not through a fixture.
    const auto canSetOutTo = [&](Vec2 point) {
        const int steps = static_cast<int>(std::ceil(glm::distance(here, point) / (0.5f * kRoundCell)));
        for (int i = 1; i < steps; ++i)
            if (!isOffFixtures(glm::mix(here, point, static_cast<float>(i) / static_cast<float>(steps))))
                return false;
        return true;
    };
    // Past those who shut it, so that the way round does not end among them.
    Vec2 to = OnGround(way.corners.back());
    for (float along = ahead; along < way.Length(); along += kRoundCell)
        if (const Vec2 point = OnGround(way.PointAlong(along)); isFree(point)) {
            to = point;
            break;
        }
    // Near by first; only where there is no way there, further afield.
    for (const float margin : {kRoundMargin, kWiderRoundMargin})
        if (std::vector<Vec2> corners = FindGridWay(here, to, kRoundCell, margin, isFree, canSetOutTo);
            !corners.empty())
            return corners;
    return {};
}

NavSystem::Hold NavSystem::Press(const NavAgent& mover, Gait gait, Vec2 from, Vec2 offset) {
    Hold hold{offset};
    float held = 0;
    // Each contact takes away what of the move goes into it; as that may lead into another, a few rounds.
    for (int round = 0; round < 4; ++round) {
        bool isFree = true;
        for (NavAgent* other : _agents) {
            if (other == &mover || !other->GetNode().IsActive()) continue;
            const Vec2 away = from - Where(*other);
            const float distance = glm::length(away);
            const float apart = Apart(mover.Radius(), *other);
            if (distance < 1e-4f || distance > apart + glm::length(hold.offset)) continue;
            const Vec2 normal = away / distance;
            // Already touching, it may come no nearer.
            const float least = std::min(0.f, apart + kSpare - distance);
            const float blocked = least - glm::dot(hold.offset, normal);
            if (blocked <= 0) continue;
            if (GoesBefore(mover, gait, *other)) other->MakeWay(-normal, offset);
            hold.offset += normal * blocked;
            if (blocked > held) {
                held = blocked;
                hold.by = other;
            }
            isFree = false;
        }
        if (isFree) return hold;
    }
    if (Intrudes(mover, from, from + hold.offset)) hold.offset = Vec2(0.f);
    return hold;
}

bool NavSystem::GoesBefore(const NavAgent& first, Gait gait, const NavAgent& second) {
    if (!second.IsOnTheWay()) return false;
    if (gait == Gait::ByHand) return true;
    // Nobody pushes aside one who is leaving where it is going for somewhere else, and whoever leaves goes
    // before the one who comes, who may stand in its way out; of those who go to one place, somebody has to
    // go first.
    const float apart = first.Radius() + second.Radius();
    const auto isLeaving = [apart](const NavAgent& leaver, const NavAgent& comer) {
        const Vec2 goal = OnGround(comer.Destination());
        return comer.HasPath() && glm::distance(Where(leaver), goal) < apart &&
               glm::distance(OnGround(leaver.Destination()), goal) > apart;
    };
    // Two who trade places both leave where the other goes.
    if (const bool isSecondLeaving = isLeaving(second, first); isSecondLeaving != isLeaving(first, second))
        return !isSecondLeaving;
    // The order in which they came breaks a tie, the same in every run.
    return std::pair(first.TripTime(), -first._serial) > std::pair(second.TripTime(), -second._serial);
}

bool NavSystem::GoesBeforeThoseWhoWait(const NavAgent& walker, float within) const {
    return std::ranges::all_of(_agents, [&](const NavAgent* other) {
        return other == &walker || !other->GetNode().IsActive() ||
               other->_manner != NavAgent::Manner::Waiting ||
               glm::distance(Where(*other), Where(walker)) > within ||
               GoesBefore(walker, Gait::Walking, *other);
    });
}

Vec2 NavSystem::KeepOffObstacles(const NavAgent& mover, Vec2 from, Vec2 offset) const {
    const std::optional<Vec2> destination =
        mover.HasPath() ? std::optional(OnGround(mover._route->End())) : std::nullopt;
    const float step = glm::length(offset);
    // Out of the one that it would go deepest into, and then again, as that may lead into another. Boxes that
    // overlap make one outline, and a corner of one that lies along the face of the other is no corner of it:
    // out of that first, it would turn the move along the face.
    for (int round = 0; round < 6; ++round) {
        const Vec2 to = from + offset;
        const Footprint* deepest = nullptr;
        float deepestBy = 0;
        for (const Footprint& obstacle : _mesh.Obstacles()) {
            const float least =
                std::min(mover.Radius() - kTouch, destination ? obstacle.DistanceTo(*destination) : kFar) -
                kSpare;
            const float before = obstacle.DistanceTo(from);
            if (before > least + step) continue;
            const float depth = std::min(least, before) - obstacle.DistanceTo(to);
            if (depth > deepestBy) {
                deepest = &obstacle;
                deepestBy = depth;
            }
        }
        if (!deepest) return offset;
        // Out of it the shortest way from where the move would end.
        constexpr float kNudge = 1e-3f;
        const Vec2 out{deepest->DistanceTo(to + Vec2(kNudge, 0)) - deepest->DistanceTo(to - Vec2(kNudge, 0)),
                       deepest->DistanceTo(to + Vec2(0, kNudge)) - deepest->DistanceTo(to - Vec2(0, kNudge))};
        offset += Normalized(out) * (deepestBy + kSpare);
    }
    return Vec2(0.f);
}

bool NavSystem::Intrudes(const NavAgent& mover, Vec2 from, Vec2 to) const {
    for (const NavAgent* other : _agents) {
        if (other == &mover || !other->GetNode().IsActive()) continue;
        const Vec2 there = Where(*other);
        if (glm::distance(to, there) < std::min(Apart(mover.Radius(), *other), glm::distance(from, there)))
            return true;
    }
    return false;
}

}  // namespace engine
