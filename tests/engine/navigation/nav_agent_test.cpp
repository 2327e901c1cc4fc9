#include "engine/navigation/nav_agent.h"

#include <iostream>
#include <random>

#include <fmt/format.h>

#include "engine/core/services.h"
#include "engine/navigation/nav_box.h"
#include "engine/navigation/nav_system.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "support/nav_yard.h"
#include "support/near.h"
#include "support/test_world.h"

namespace engine {
namespace {

bool HasArrived(const NavAgent& agent) {
    return !agent.IsPathPending() && agent.RemainingDistance() < agent.StoppingDistance() + 0.1f;
}

/// The parameter is the frame rate.
struct NavAgents : testing::TestWithParam<int> {
    NavAgents() {
        world.Load(R"([
            {"name": "Floor", "components": {"NavFloor": {"size": [30, 0, 30]}}},
            {"name": "Shelf", "active": false, "rotation": [0, 90, 0],
             "components": {"NavObstacle": {"size": [6, 1, 2]}}},
            {"name": "Counter", "active": false, "position": [0, 0, 8],
             "components": {"NavObstacle": {"size": [4, 1, 2], "clearedCenter": [0, 0, -1.5], "clearedSize": [4, 1, 5]}}},
            {"name": "Ann", "position": [-6, 0, 0], "components": {"NavAgent": {"speed": 6}}},
            {"name": "Bob", "position": [6, 0, 10], "components": {"NavAgent": {"stoppingDistance": 0.5}}}])");
        ann = &world.At<NavAgent>("Ann");
        bob = &world.At<NavAgent>("Bob");
    }

    static Vec3 Where(const NavAgent* agent) { return agent->GetNode().Position(); }

    support::TestWorld world{GetParam()};
    NavAgent* ann = nullptr;
    NavAgent* bob = nullptr;
};
INSTANTIATE_TEST_SUITE_P(, NavAgents, testing::Values(60, 30, 15), testing::PrintToStringParamName());

TEST_P(NavAgents, ArriveWithoutOvershootAndThenStandStill) {
    for (const float x : {6.f, 4.9f}) {
        const Vec3 goal(x, 0, 0);
        const Vec3 way = Normalized(goal - Where(ann));
        ann->SetDestination(goal);
        EXPECT_FALSE(HasArrived(*ann)) << "the last trip's end must not count";
        for (int frame = 0; frame < 3 * GetParam(); ++frame) {
            world.Step();
            ASSERT_GE(glm::dot(ann->Velocity(), way), 0);
            ASSERT_LE(glm::length(ann->Velocity()), 6.001f);
            ASSERT_NEAR(ann->RemainingDistance(), glm::dot(goal - Where(ann), way), 1e-3f);
        }
        EXPECT_THAT(Where(ann), Near(goal, 0.003f));
        EXPECT_EQ(ann->Velocity(), kZero);
        EXPECT_GT(glm::dot(ann->GetNode().Forward(), way), 0.9f);
    }

    bob->SetAutoRotates(false);
    bob->SetDestination({10, 0, 10});
    world.Run(0.4);
    EXPECT_NEAR(bob->TripTime(), 0.4f, 0.01f);
    world.Run(3);
    EXPECT_THAT(Where(bob), Near(Vec3(9.5f, 0, 10), 0.003f));
    EXPECT_THAT(bob->GetNode().Forward(), Near(kForward));
    EXPECT_EQ(bob->TripTime(), 0);
}

TEST_P(NavAgents, AnObstacleThatAppearsMovesWhoStandsThereAtOnceAndIsWalkedRound) {
    bob->Warp({0.5f, 0, 1});
    ann->SetDestination({6, 0, -1});
    world.Run(0.2);
    world.NodeAt("Shelf").SetActive(true);
    // Before anything else can see him there.
    EXPECT_THAT(Where(bob), Near(Vec3(1 + kAgentRadius, 0, 1), 0.07f));
    EXPECT_TRUE(world.RunUntil(
        [&] {
            const Vec2 outside = glm::max(glm::abs(OnGround(Where(ann))) - Vec2(1, 3), 0.f);
            EXPECT_GT(glm::length(outside), ann->Radius() - 0.05f);
            return HasArrived(*ann);
        },
        4));
    EXPECT_THAT(Where(ann), Near(Vec3(6, 0, -1), 0.1f));
    EXPECT_THAT(Where(bob), Near(Vec3(1 + kAgentRadius, 0, 1), 0.07f));

    world.NodeAt("Shelf").SetActive(false);
    EXPECT_NEAR(NavSystem::FindPath({-3, 0, 1}, {3, 0, 1}).Length(), 6, 0.01f);
}

TEST_P(NavAgents, WhatAnObstacleClearsRoundItselfIsLeftAtOnceByWhoeverStandsThere) {
    struct Case {
        Vec3 at;
        Vec3 movedTo;
    };
    // The box that is cleared reaches from z = 4 to 9 at x from -2 to 2; the obstacle itself from z = 7 to 9.
    const Case cases[] = {
        {{0, 0, 8.5f}, {0, 0, 9 + kAgentRadius}},    // inside the obstacle, nearer its back
        {{0, 0, 5}, {0, 0, 4 - kAgentRadius}},       // in front of it, where it is used
        {{-1.8f, 0, 6}, {-2 - kAgentRadius, 0, 6}},  // beside
        {{3, 0, 6}, {3, 0, 6}},                      // clear of it
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        world.NodeAt("Counter").SetActive(false);
        bob->SetEnabled(false);
        bob->GetNode().SetPosition(c.at);
        world.NodeAt("Counter").SetActive(true);
        EXPECT_THAT(Where(bob), Near(c.movedTo, 0.07f)) << "case " << i;
        bob->SetEnabled(true);
        world.Step();
        EXPECT_THAT(Where(bob), Near(c.movedTo, 0.07f)) << "case " << i;
    }
}

TEST_P(NavAgents, RoundACornerWhereverSomebodyStandsNearIt) {
    world.NodeAt("Shelf").SetActive(true);
    for (float x = -2.4f; x < 0; x += 0.15f) {
        for (float z = -4.4f; z < -3.3f; z += 0.15f) {
            bob->Warp({x, 0, z});
            ann->Warp({-1.5f, 0, -1});
            ann->SetDestination({1.5f, 0, -2.5f});
            EXPECT_TRUE(world.RunUntil([&] { return HasArrived(*ann); }, 3)) << x << ", " << z;
        }
    }
}

TEST_P(NavAgents, OneWhoGoesToAndFroGettingNoNearerStandsStillAWhileEvenIfPushedAsideAndThenGoesOn) {
    // Pushed back by hand, again and again, to where she was before she walked on.
    ann->SetDestination({8, 0, 0});
    const int frames = GetParam() * 3 / 10;
    bool hasStood = false;
    for (int push = 0; push < 10 && !hasStood; ++push) {
        const Vec3 from = Where(ann);
        world.Run(0.3);
        hasStood = glm::distance(from, Where(ann)) < 0.01f;
        for (int frame = 0; frame < frames && !hasStood; ++frame) {
            ann->Move((from - Where(ann)) / static_cast<float>(frames - frame));
            world.Step();
        }
    }
    ASSERT_TRUE(hasStood);

    // Pushed aside from beside while she stands, she goes on standing where she is pushed.
    bob->Warp(Where(ann) + Vec3(0, 0, 0.9f));
    for (int frame = 0; frame < GetParam() / 4; ++frame) {
        bob->Move({0, 0, -2.f / static_cast<float>(GetParam())});
        world.Step();
    }
    world.Run(0.35);
    const Vec3 pushedTo = Where(ann);
    world.Run(0.25);
    EXPECT_THAT(Where(ann), Near(pushedTo, 0.01f));
    EXPECT_TRUE(world.RunUntil([&] { return HasArrived(*ann); }, 6));
}

TEST_P(NavAgents, MovingSlidesAlongWallsAndRoundOthers) {
    world.NodeAt("Shelf").SetActive(true);
    ann->Warp({-5, 0, -2});
    const auto push = [&](Vec3 velocity) {
        for (int frame = 0; frame < GetParam(); ++frame) {
            ann->Move(velocity / static_cast<float>(GetParam()));
            world.Step();
        }
    };
    push({8, 0, 4});
    EXPECT_THAT(Where(ann), Near(Vec3(-1 - kAgentRadius, 0, 2), 0.07f));
    EXPECT_THAT(ann->Velocity(), Near(Vec3(0, 0, 4), 0.01f));

    // Bob holds her, whether he stands or walks, and is not pushed; a little off her line, she slides past.
    const float apart = ann->Radius() + bob->Radius() - NavSystem::kTouch;
    for (const bool isWalking : {false, true}) {
        ann->Warp({-8, 0, -2});
        bob->Warp({-6, 0, -2});
        bob->SetSpeed(0);
        if (isWalking) bob->SetDestination({-12, 0, -2});
        push({2, 0, 0});
        EXPECT_THAT(Where(ann), Near(Vec3(-6 - apart, 0, -2), 0.01f)) << isWalking;
        EXPECT_THAT(Where(bob), Near(Vec3(-6, 0, -2), 0.001f)) << isWalking;
    }
    ann->Warp({-8, 0, -2.2f});
    push({4, 0, 0});
    EXPECT_GT(Where(ann).x, -5);
    EXPECT_GE(glm::distance(Where(ann), Where(bob)), apart - 0.001f);
}

/// The parameter is the frame rate.
struct NavWays : testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, NavWays, testing::Values(60, 15), testing::PrintToStringParamName());

TEST_P(NavWays, WhatIsLeftOfAWindingWayIsAllOfItAndOnlyShrinks) {
    // Four walls across the floor, each open at the other end from the one before.
    support::TestWorld course{GetParam()};
    course.Load(R"([
        {"name": "Floor", "components": {"NavFloor": {"size": [30, 0, 30]}}},
        {"name": "Walls", "components": {
            "NavObstacle#first": {"center": [-2, 0, -6], "size": [26, 1, 0.5]},
            "NavObstacle#second": {"center": [2, 0, -2], "size": [26, 1, 0.5]},
            "NavObstacle#third": {"center": [-2, 0, 2], "size": [26, 1, 0.5]},
            "NavObstacle#fourth": {"center": [2, 0, 6], "size": [26, 1, 0.5]}}},
        {"name": "Walker", "position": [0, 0, -10], "components": {"NavAgent": {"speed": 6}}}])");
    NavAgent& walker = course.At<NavAgent>("Walker");
    const Vec3 to(0, 0, 10);
    const float length = NavSystem::FindPath(walker.GetNode().Position(), to).Length();
    walker.SetDestination(to);
    course.Step();
    EXPECT_NEAR(walker.RemainingDistance(), length, 0.01f * length);
    float left = walker.RemainingDistance();
    EXPECT_TRUE(course.RunUntil(
        [&] {
            EXPECT_LE(walker.RemainingDistance(), left + 0.01f);
            left = walker.RemainingDistance();
            return HasArrived(walker);
        },
        30));
}

/// A wall along x at z = 4 of three pieces, one of them a pillar, and a round pot and a square box out in the
/// open.
struct NavPushes : testing::TestWithParam<int> {
    NavPushes() {
        world.Load(R"([
            {"name": "Floor", "components": {"NavFloor": {"size": [30, 0, 30]}}},
            {"name": "Wall", "position": [0, 0, 4], "components": {
                "NavObstacle#west": {"center": [-4, 0, 0], "size": [6, 1, 0.5]},
                "NavObstacle#pillar": {"size": [0.8, 1, 0.5]},
                "NavObstacle#east": {"center": [4, 0, 0], "size": [6, 1, 0.5]}}},
            {"name": "Pot", "position": [0, 0, -4], "components": {"NavObstacle": {"size": [0.8, 1, 0.8], "round": true}}},
            {"name": "Box", "position": [6, 0, -4], "components": {"NavObstacle": {"size": [0.8, 1, 0.8]}}},
            {"name": "Ann", "components": {"NavAgent": {"avoidsOthers": false}}}])");
        ann = &world.At<NavAgent>("Ann");
    }

    /// Pushes for a second.
    void Push(Vec3 velocity) {
        for (int frame = 0; frame < GetParam(); ++frame) {
            ann->Move(velocity / static_cast<float>(GetParam()));
            world.Step();
        }
    }
    Vec3 Where() const { return ann->GetNode().Position(); }

    support::TestWorld world{GetParam()};
    NavAgent* ann = nullptr;
};
INSTANTIATE_TEST_SUITE_P(, NavPushes, testing::Values(60, 30, 15), testing::PrintToStringParamName());

TEST_P(NavPushes, AtASlantIntoAWallSlidePastItsJoins) {
    // Into the wall by 10 to 40 degrees: what is left of the push is along the wall, and the joins do not
    // hold it. (Pieces that meet should be flush: a step where one stands out holds whoever slides into it.)
    for (const float degrees : {10.f, 25.f, 40.f}) {
        ann->Warp({-5, 0, 3});
        Push({0, 0, 6});
        const Vec3 push = 6.f * Vec3(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
        Push(push);
        Push(push);
        EXPECT_GT(Where().x, -5 + 2 * 0.75f * push.x) << degrees;
    }
}

TEST_P(NavPushes, IntoARoundThingTurnAlongItsSide) {
    // A push a little off its middle goes round a round pot, and round the corner of a square box.
    for (const auto& [name, offset] : {std::pair{"Pot", 0.3f}, {"Box", 0.5f}}) {
        const Vec3 middle = world.NodeAt(name).Position();
        ann->Warp(middle + Vec3(offset, 0, -2));
        Push({0, 0, 3});
        Push({0, 0, 3});
        EXPECT_GT(Where().z, middle.z + 1) << name;
    }
}

TEST_P(NavAgents, SwitchedOffTheyLeaveTheNodeAloneAndLaterStartFromIt) {
    ann->SetDestination({6, 0, 0});
    world.Run(0.5);
    ann->SetEnabled(false);
    ann->GetNode().SetPosition({0, 1, -8});
    world.Run(0.5);
    EXPECT_EQ(Where(ann), Vec3(0, 1, -8));
    ann->SetEnabled(true);
    world.Run(0.5);
    EXPECT_THAT(Where(ann), Near(Vec3(0, 0, -8)));
    EXPECT_FALSE(ann->HasPath());
}

TEST_P(NavAgents, PassEachOtherWithRoomToSpare) {
    for (const bool bobWalks : {true, false}) {
        ann->Warp({-6, 0, 0});
        bob->Warp({3, 0, 0});
        ann->SetDestination({6, 0, 0});
        bobWalks ? bob->SetDestination({-6, 0, 0}) : bob->SetEnabled(false);
        float closest = 100;
        EXPECT_TRUE(world.RunUntil(
            [&] {
                closest = std::min(closest, glm::distance(Where(ann), Where(bob)));
                return HasArrived(*ann);
            },
            3));
        EXPECT_GT(closest, ann->Radius() + bob->Radius()) << "Bob walks: " << bobWalks;
    }
}

TEST_P(NavAgents, WhoMeetAtACornerDoNotDanceRoundIt) {
    world.NodeAt("Shelf").SetActive(true);
    ann->SetSpeed(bob->Speed());
    for (float lead = -0.5f; lead < 0.5f; lead += 0.02f) {
        ann->Warp({1.5f, 0, 1 + lead});
        bob->Warp({-1, 0, 3.5f});
        ann->SetDestination({-2, 0, 3.5f});
        bob->SetDestination({1.5f, 0, 0});
        ASSERT_TRUE(world.RunUntil([&] { return HasArrived(*ann) && HasArrived(*bob); }, 3)) << lead;
    }
}

TEST_P(NavAgents, ThoseMovedOutOfAnObstacleThatAppearsStandApartAndOffFixtures) {
    // Both in front of the counter, where its nearest free floor is the same for each.
    ann->Warp({-0.1f, 0, 5.5f});
    bob->Warp({0.1f, 0, 5.5f});
    world.NodeAt("Counter").SetActive(true);
    EXPECT_GE(glm::distance(Where(ann), Where(bob)), ann->Radius() + bob->Radius() - NavSystem::kTouch);

    // A figure that reaches 0.56 out, where the counter clears its front, 1 m off the shelf's end: the
    // nearest free floor outside lies between the two, nearer the shelf than its figure may come.
    world.NodeAt("Counter").SetActive(false);
    world.NodeAt("Shelf").SetActive(true);
    ann->Warp({-10, 0, -10});
    bob->Warp({10, 0, -10});
    world.AddFile("templates/wide.json", R"({"components": {"NavAgent": {"radius": 0.56}}})");
    Node& figure =
        Scene::Current().Instantiate(Service<Assets>().Load<Template>("wide"), {0, 0, 4.2f}, kNoRotation);
    const float radius = figure.Require<NavAgent>().Radius();
    world.Step();
    world.NodeAt("Counter").SetActive(true);
    const Vec2 at = OnGround(figure.Position());
    const Footprint cleared{.center = {0, 6.5f}, .halfSize = {2, 2.5f}};
    EXPECT_GE(cleared.DistanceTo(at), radius - 1e-3f);
    EXPECT_GE(world.NodeAt("Shelf").Require<NavObstacle>().WorldFootprint().DistanceTo(at),
              radius - NavSystem::kTouch);
    EXPECT_LT(glm::distance(at, Vec2(0, 4.2f)), 2.5f);
}

TEST_P(NavAgents, OneWhoComesInBesideSomebodyComesInNoNearerAFixtureThanItsFigureMay) {
    // Ann stands flush with the shelf's face, where the mesh lets anybody stand; a figure that reaches 0.56
    // out comes in beside her, and along the face would be inside the shelf as drawn.
    world.NodeAt("Shelf").SetActive(true);
    const Vec3 flush(-1 - kBoxClearance - 0.05f, 0, 0);
    ann->Warp(flush);
    world.Step();
    constexpr float kWide = 0.56f;
    const Vec3 beside = SystemOf<NavSystem>().FindClearSpot(flush, kWide);
    const Footprint shelf = world.NodeAt("Shelf").Require<NavObstacle>().WorldFootprint();
    EXPECT_GE(shelf.DistanceTo(OnGround(beside)), kWide - NavSystem::kTouch);
    EXPECT_GE(glm::distance(beside, Where(ann)), kWide + ann->Radius() - NavSystem::kTouch);
    EXPECT_LT(glm::distance(beside, flush), 1.5f);
}

TEST_P(NavAgents, OneWiderThanTheMeshKeepsOffFixturesByItsRadiusCornersTooAndStillReachesASpotFlushWithOne) {
    // A figure that reaches 0.5 out walks round the shelf's corners, where the outline of the free floor cuts
    // across, and then up to a spot as near the shelf as the mesh lets anybody stand.
    world.NodeAt("Shelf").SetActive(true);
    world.AddFile("templates/wide.json", R"({"components": {"NavAgent": {"radius": 0.5}}})");
    Node& figure =
        Scene::Current().Instantiate(Service<Assets>().Load<Template>("wide"), {-3, 0, 0}, kNoRotation);
    NavAgent& agent = figure.Require<NavAgent>();
    const Footprint shelf = world.NodeAt("Shelf").Require<NavObstacle>().WorldFootprint();
    float nearest = 10;
    agent.SetDestination({3, 0, 0});
    EXPECT_TRUE(world.RunUntil(
        [&] {
            nearest = std::min(nearest, shelf.DistanceTo(OnGround(figure.Position())));
            return HasArrived(agent);
        },
        10));
    EXPECT_GE(nearest, agent.Radius() - NavSystem::kTouch - 2e-3f);

    // Its spot may be as near as it comes.
    const Vec3 flush(-1 - kBoxClearance, 0, 0);
    agent.SetDestination(flush);
    EXPECT_TRUE(world.RunUntil([&] { return HasArrived(agent); }, 10));
    EXPECT_LT(glm::distance(figure.Position(), flush), 0.1f);
}

/// A wall across the floor at z = 0 with a doorway 1.3 wide, a shelf against it with three people standing at
/// its front 1.05 apart, two more standing out of the way, and two walkers.
struct NavManners : testing::TestWithParam<int> {
    NavManners() {
        world.Load(R"([
            {"name": "Floor", "components": {"NavFloor": {"size": [30, 0, 30]}}},
            {"name": "Wall", "components": {
                "NavObstacle#west": {"center": [-7.65, 0, 0], "size": [14, 1, 0.3]},
                "NavObstacle#east": {"center": [7.65, 0, 0], "size": [14, 1, 0.3]}}},
            {"name": "Shelf", "position": [0, 0, -6], "components": {"NavObstacle": {"size": [3, 1, 1.6]}}},
            {"name": "Stand0", "position": [-1.05, 0, -4.8], "components": {"NavAgent": {}}},
            {"name": "Stand1", "position": [0, 0, -4.8], "components": {"NavAgent": {}}},
            {"name": "Stand2", "position": [1.05, 0, -4.8], "components": {"NavAgent": {}}},
            {"name": "Stand3", "position": [-10, 0, 10], "components": {"NavAgent": {}}},
            {"name": "Stand4", "position": [-11, 0, 10], "components": {"NavAgent": {}}},
            {"name": "Ann", "components": {"NavAgent": {}}},
            {"name": "Bob", "components": {"NavAgent": {}}}])");
        ann = &world.At<NavAgent>("Ann");
        bob = &world.At<NavAgent>("Bob");
        for (NavAgent* agent : Scene::Current().FindAll<NavAgent>()) everybody.push_back(agent);
    }

    /// Runs until both walkers have arrived, and tells how far anybody came into anybody on the way.
    float RunUntilBothArrive(double seconds) {
        float deepest = 0;
        EXPECT_TRUE(world.RunUntil(
            [&] {
                for (std::size_t i = 0; i < everybody.size(); ++i)
                    for (std::size_t j = i + 1; j < everybody.size(); ++j)
                        deepest =
                            std::max(deepest, everybody[i]->Radius() + everybody[j]->Radius() -
                                                  glm::distance(Where(everybody[i]), Where(everybody[j])));
                return HasArrived(*ann) && HasArrived(*bob);
            },
            seconds));
        return deepest;
    }
    static Vec3 Where(const NavAgent* agent) { return agent->GetNode().Position(); }

    support::TestWorld world{GetParam()};
    NavAgent* ann = nullptr;
    NavAgent* bob = nullptr;
    std::vector<NavAgent*> everybody;
};
INSTANTIATE_TEST_SUITE_P(, NavManners, testing::Values(60, 30, 15), testing::PrintToStringParamName());

TEST_P(NavManners, WhoMeetInADoorwayBothGetThroughWithoutGoingIntoEachOther) {
    // Head on, and a little off each other's line.
    for (const float offset : {0.f, 0.2f}) {
        ann->Warp({offset, 0, 4});
        bob->Warp({0, 0, -3});
        ann->SetDestination({0, 0, -3.5f});
        bob->SetDestination({offset, 0, 4.5f});
        EXPECT_LE(RunUntilBothArrive(8), NavSystem::kTouch + 1e-3f) << offset;
    }
}

TEST_P(NavManners, WalkersGetPastPeopleStandingAtAShelfAndBetweenThem) {
    // Along the shelf, where its front is lined with people, and from behind them to the doorway.
    ann->Warp({-4, 0, -4.8f});
    ann->SetDestination({4, 0, -4.8f});
    bob->Warp({0.5f, 0, -3});
    bob->SetDestination({0, 0, 2});
    EXPECT_LE(RunUntilBothArrive(8), NavSystem::kTouch + 1e-3f);
}

TEST_P(NavManners,
       ARowOfPeopleWhoStandIsWalkedRoundByItsEndAndOneWhoShutsTheOnlyWayIsWaitedForStandingStill) {
    // The five stand in a row out from the wall, too near each other for anybody to pass between them.
    for (int i = 0; i < 5; ++i) world.At<NavAgent>(fmt::format("Stand{}", i)).Warp({3, 0, -0.8f - 0.9f * i});
    ann->Warp({1.5f, 0, -1.5f});
    ann->SetDestination({4.5f, 0, -1.5f});
    bob->Warp({8, 0, -8});
    bob->SetDestination({8, 0, -9});
    EXPECT_LE(RunUntilBothArrive(10), NavSystem::kTouch + 1e-3f);

    // One in the middle of the doorway leaves room on neither side of him.
    NavAgent& doorman = world.At<NavAgent>("Stand0");
    doorman.Warp(kZero);
    ann->Warp({0, 0, -3});
    ann->SetDestination({0, 0, 3});
    // She tries either side of him, and then stands still, rather than go to and fro before him.
    float deepest = 0;
    float walked = 0;
    for (int frame = 0; frame < 6 * GetParam(); ++frame) {
        const Vec3 from = Where(ann);
        world.Step();
        if (frame >= 3 * GetParam()) walked += glm::distance(from, Where(ann));
        deepest =
            std::max(deepest, ann->Radius() + doorman.Radius() - glm::distance(Where(ann), Where(&doorman)));
    }
    EXPECT_LE(deepest, NavSystem::kTouch + 1e-3f);
    EXPECT_LT(Where(ann).z, 0) << "she waits on her side of him";
    EXPECT_LT(walked, 0.3f);
    doorman.Warp({-3, 0, -3});
    EXPECT_LE(RunUntilBothArrive(5), NavSystem::kTouch + 1e-3f);
}

TEST_P(NavManners, OneWhoStandsBesideWhereAWalkerGoesIsWalkedRoundNotWaitedFor) {
    // As at a shelf whose spots lie as far apart as two may stand: he stands on his, between her and hers.
    NavAgent& neighbour = world.At<NavAgent>("Stand1");
    world.At<NavAgent>("Stand0").Warp({-10, 0, 12});
    world.At<NavAgent>("Stand2").Warp({-12, 0, 12});
    const float apart = ann->Radius() + neighbour.Radius() - NavSystem::kTouch / 2;
    ann->Warp({-3, 0, -4.8f});
    ann->SetDestination({apart, 0, -4.8f});
    bob->Warp({8, 0, 8});
    bob->SetDestination({8, 0, 8});
    EXPECT_LE(RunUntilBothArrive(10), NavSystem::kTouch + 1e-3f);
}

TEST_P(NavManners, ManyWhoGoToOnePlaceGetThereOneAfterTheOther) {
    // As shoppers leave by one door: whoever gets there is gone.
    const Vec3 door(6, 0, -8);
    std::vector<NavAgent*> leaving;
    for (int i = 0; i < 5; ++i) {
        NavAgent& agent = world.At<NavAgent>(fmt::format("Stand{}", i));
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / 5;
        agent.Warp(door + 1.5f * Vec3(std::cos(angle), 0, std::sin(angle)));
        agent.SetDestination(door);
        leaving.push_back(&agent);
    }
    EXPECT_TRUE(world.RunUntil(
        [&] {
            for (NavAgent* agent : leaving)
                if (agent->GetNode().IsActive() && HasArrived(*agent)) agent->GetNode().SetActive(false);
            return std::ranges::none_of(leaving,
                                        [](const NavAgent* agent) { return agent->GetNode().IsActive(); });
        },
        20));
}

TEST_P(NavManners, OneMovedByHandPushesWalkersAsideButIsHeldByThoseWhoStand) {
    ann->Warp({-1, 0, 3});
    ann->SetSpeed(0.5f);
    ann->SetDestination({-1, 0, 10});
    bob->Warp({-3, 0, 3});
    const float apart = ann->Radius() + bob->Radius() - NavSystem::kTouch;
    float closest = 100;
    for (int frame = 0; frame < GetParam(); ++frame) {
        bob->Move(Vec3(3, 0, 0) / static_cast<float>(GetParam()));
        world.Step();
        closest = std::min(closest, glm::distance(Where(ann), Where(bob)));
    }
    EXPECT_GT(Where(bob).x, -0.5f) << "past her, as she stepped aside";
    EXPECT_GE(closest, apart - 1e-3f);

    NavAgent& stander = world.At<NavAgent>("Stand1");
    const Vec3 stands = Where(&stander);
    bob->Warp(stands + Vec3(-1.5f, 0, 0));
    for (int frame = 0; frame < GetParam(); ++frame) {
        bob->Move(Vec3(3, 0, 0) / static_cast<float>(GetParam()));
        world.Step();
    }
    EXPECT_EQ(Where(&stander), stands);
    EXPECT_GE(glm::distance(Where(&stander), Where(bob)), apart - 1e-3f);
}

/// Shelves of the store's width with people of its widths at them: a passage between a wall and a shelf, as
/// narrow as one worker at the shelf shuts it, with a second shelf beyond; a third shelf whose front is
/// lined with three who stand, with a fourth shelf before them; a shelf in a corner, beside which a nook
/// as wide as one of them leads nowhere; and a passage between a wall and a shelf too narrow for two to pass,
/// whole tiles of the mesh away from where it lies in the store, so that the mesh there is the same.
struct NavShutWays : testing::TestWithParam<int> {
    NavShutWays() {
        world.Load(R"([
            {"name": "Floor", "components": {"NavFloor": {"size": [40, 0, 40]}}},
            {"name": "Wall", "components": {
                "NavObstacle#wall": {"center": [-2, 0, 0], "size": [0.5, 1, 16]},
                "NavObstacle#box": {"center": [-1.2, 0, 1.1], "size": [0.9, 1, 0.9]},
                "NavObstacle#pot": {"center": [-1.3, 0, 2.1], "size": [0.7, 1, 0.7], "round": true},
                "NavObstacle#plant": {"center": [-1.2, 0, -1], "size": [0.8, 1, 0.8], "round": true}}},
            {"name": "PassageShelf", "position": [2, 0, 2], "components": {"NavObstacle": {"size": [2.34, 1, 2.24]}}},
            {"name": "FarShelf", "position": [2, 0, -2.8], "components": {"NavObstacle": {"size": [2.34, 1, 2.24]}}},
            {"name": "Worker", "position": [0.3, 0, 1.65], "components": {"NavAgent": {"radius": 0.48}}},
            {"name": "LinedShelf", "position": [9.6, 0, 9.85], "components": {"NavObstacle": {"size": [2.96, 1, 2.24]}}},
            {"name": "FrontShelf", "position": [9.6, 0, 5.2], "components": {"NavObstacle": {"size": [2.96, 1, 2.24]}}},
            {"name": "Stand0", "position": [8.55, 0, 8.27], "components": {"NavAgent": {"radius": 0.56}}},
            {"name": "Stand1", "position": [9.6, 0, 8.27], "components": {"NavAgent": {"radius": 0.52}}},
            {"name": "Stand2", "position": [10.67, 0, 8.22], "components": {"NavAgent": {"radius": 0.52}}},
            {"name": "NookShelf", "position": [-10, 0, -12], "components": {"NavObstacle": {"size": [2.96, 1, 1.6]}}},
            {"name": "Corner", "components": {
                "NavObstacle#east": {"center": [-7.1, 0, -13.45], "size": [0.5, 1, 5.1]},
                "NavObstacle#north": {"center": [-9.4, 0, -10.9], "size": [4.6, 1, 0.5]}}},
            {"name": "NarrowShelf", "position": [15.8, 0, -7.6], "components": {"NavObstacle": {"size": [3.54, 1, 1.6]}}},
            {"name": "NarrowWall", "position": [12, 0, -9], "components": {"NavObstacle": {"size": [0.8, 1, 14]}}},
            {"name": "Stocker", "position": [-8, 0, -12.5], "components": {"NavAgent": {"radius": 0.48, "speed": 6}}},
            {"name": "Vip", "position": [-7.85, 0, -11.58], "components": {"NavAgent": {"radius": 0.52, "speed": 3.3}}},
            {"name": "Walker", "components": {"NavAgent": {"radius": 0.48, "speed": 6}}}])");
        walker = &world.At<NavAgent>("Walker");
    }

    support::TestWorld world{GetParam()};
    NavAgent* walker = nullptr;
};
INSTANTIATE_TEST_SUITE_P(, NavShutWays, testing::Values(60, 24, 15), testing::PrintToStringParamName());

TEST_P(NavShutWays, WhoCannotGetByTakesTheWayRoundTheShelf) {
    const struct {
        const char* name;
        Vec3 from;
        Vec3 to;
    } cases[] = {

        {"down the passage, past the worker", {-0.5f, 0, 6}, {0.3f, 0, -3.15f}},
        {"from between the worker and the wall", {-0.6f, 0, 1.9f}, {0.3f, 0, -3.15f}},
        {"from beyond the passage, past the worker", {-0.5f, 0, 6}, {3.7f, 0, -3.15f}},
        // The mesh leads it along their front, where there is no room.
        {"round the shelf, past those at its front", {6.1f, 0, 10.1f}, {11.6f, 0, 9.5f}},
        {"from beside the first of them", {7.66f, 0, 8.44f}, {11.6f, 0, 9.5f}},
    };
    for (const auto& c : cases) {
        walker->Warp(c.from);
        walker->SetDestination(c.to);
        // The way round is some 15 m, at 6 m/s.
        EXPECT_TRUE(world.RunUntil([&] { return HasArrived(*walker); }, 10)) << c.name;
    }
}

TEST_P(NavShutWays, OneWhoComesToASpotLetsWhoeverLeavesItOutFirst) {
    // The stocker's spot lies in the mouth of the nook, and the VIP in the nook behind him stands too near it
    // for him to reach it, though he has been on his way for longer.
    NavAgent& stocker = world.At<NavAgent>("Stocker");
    NavAgent& vip = world.At<NavAgent>("Vip");
    stocker.SetDestination({-8, 0, -12.35f});
    world.Run(1);
    vip.SetDestination({-13, 0, -12});
    // The VIP's way round the shelf is some 8 m, at 3.3 m/s.
    EXPECT_TRUE(world.RunUntil([&] { return HasArrived(vip) && HasArrived(stocker); }, 6));
}

TEST_P(NavShutWays, TwoWhoMeetInAPassageTooNarrowForBothGetThrough) {
    // The stocker, on his way up the passage along the wall for longer, meets the walker, who sets out of it
    // along the shelf; each steps aside from the other, into the wall or the shelf, and so into the other.
    NavAgent& stocker = world.At<NavAgent>("Stocker");
    stocker.Warp({12.79f, 0, -8.524f});
    walker->Warp({13.635f, 0, -8.263f});
    stocker.SetDestination({13.6f, 0, -3.65f});
    world.Run(0.5);
    walker->SetDestination({18, 0, -11});
    EXPECT_TRUE(world.RunUntil([&] { return HasArrived(*walker) && HasArrived(stocker); }, 8));
}

/// Places in the store's wings, where they lie in it, so that the mesh there is the same.
struct NavWings : testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, NavWings, testing::Values(60, 24, 15), testing::PrintToStringParamName());

TEST_P(NavWings, OneHemmedInAtTheCornerOfAFixtureSetsOutPastThoseWhoStandNotThroughIt) {
    // A wing's till, its queue standing in a zigzag up the passage between a block of benches and a fountain
    // and a pot by the wall. Those called to the head of the queue from behind it, one after the other, come
    // into the nook between the benches' corner and the one who stands beside it, where no step leads on; the
    // way on lies past those who stand, not across the corner.
    support::TestWorld wing{GetParam()};
    wing.Load(R"([
        {"name": "Floor", "position": [16, 0, 8], "components": {"NavFloor": {"size": [24, 0, 24]}}},
        {"name": "Wall", "position": [21, 0, 8], "components": {"NavObstacle": {"size": [0.5, 1, 16]}}},
        {"name": "Fountain", "position": [20.3, 0, 9.2], "components": {"NavObstacle": {"size": [0.8, 1, 3.4]}}},
        {"name": "Pot", "position": [20.2, 0, 11.6], "components": {"NavObstacle": {"size": [0.7, 1, 0.7], "round": true}}},
        {"name": "Counter", "position": [17.6, 0, 5.4], "components": {"NavObstacle": {"size": [3.24, 1, 1.3]}}},
        {"name": "Benches", "position": [14.9, 0, 8.75], "components": {"NavObstacle": {"size": [2.8, 1, 2.8]}}},
        {"name": "Second", "position": [17, 0, 7.9], "components": {"NavAgent": {"radius": 0.47}}},
        {"name": "Third", "position": [18.4, 0, 9.4], "components": {"NavAgent": {"radius": 0.47}}},
        {"name": "Fourth", "position": [17, 0, 10.9], "components": {"NavAgent": {"radius": 0.47}}},
        {"name": "Fifth", "position": [15.6, 0, 12.4], "components": {"NavAgent": {"radius": 0.47}}},
        {"name": "Head", "components": {"NavAgent": {"radius": 0.47, "speed": 3.6}}}])");
    for (const char* name : {"Second", "Third", "Fourth", "Fifth"}) {
        NavAgent& waiting = wing.At<NavAgent>(name);
        waiting.SetDestination(waiting.GetNode().Position());
    }
    NavAgent& head = wing.At<NavAgent>("Head");
    // From beside the corner, in the nook, and from behind the queue into it.
    for (const Vec3 from :
         {Vec3(15.9f, 0, 10.4f), Vec3(16.23f, 0, 10.53f), Vec3(16.15f, 0, 10.9f), Vec3(15.95f, 0, 10.6f)}) {
        head.Warp(from);
        head.SetDestination({18.4f, 0, 6.5f});
        // Past them is some 8 m, at 3.6 m/s.
        EXPECT_TRUE(wing.RunUntil([&] { return HasArrived(head); }, 6)) << from.x << ", " << from.z;
    }
}

TEST_P(NavWings, WhereThoseAtWorkShutThePassageAndTheNearWayRoundTheWayLiesFurtherRound) {
    // The west wing's passage between its wall and a shelf, with one at work on each side of the shelf; the
    // way on to the terrace lies round the shelf and past the one on its far side.
    support::TestWorld wing{GetParam()};
    wing.Load(R"([
        {"name": "Wing", "position": [-14, 0, 8], "components": {"NavFloor": {"size": [14, 0, 16]}}},
        {"name": "Terrace", "position": [-21.5, 0, 23], "components": {"NavFloor": {"size": [13, 0, 14]}}},
        {"name": "Walls", "components": {
            "NavObstacle#west": {"center": [-21, 0, 8], "size": [0.5, 1, 16]},
            "NavObstacle#terrace": {"center": [-24.5, 0, 16], "size": [7, 1, 0.1]},
            "NavObstacle#office": {"center": [-11, 0, 16], "size": [8, 1, 0.5]},
            "NavObstacle#box": {"center": [-20.2, 0, 9.1], "size": [0.9, 1, 0.9]},
            "NavObstacle#pot": {"center": [-20.3, 0, 10.1], "size": [0.7, 1, 0.7], "round": true},
            "NavObstacle#plant": {"center": [-20.2, 0, 7], "size": [0.8, 1, 0.8], "round": true}}},
        {"name": "Shelf", "position": [-17, 0, 10], "components": {"NavObstacle": {"size": [2.34, 1, 2.24]}}},
        {"name": "FrontShelf", "position": [-17, 0, 5.2], "components": {"NavObstacle": {"size": [2.34, 1, 2.24]}}},
        {"name": "West", "position": [-18.7, 0, 9.7], "components": {"NavAgent": {"radius": 0.48}}},
        {"name": "East", "position": [-15.3, 0, 10.3], "components": {"NavAgent": {"radius": 0.48}}},
        {"name": "Walker", "position": [-19.36, 0, 9.08], "components": {"NavAgent": {"radius": 0.48, "speed": 6}}}])");
    for (const char* name : {"West", "East"}) {
        NavAgent& worker = wing.At<NavAgent>(name);
        worker.SetDestination(worker.GetNode().Position());
    }
    NavAgent& walker = wing.At<NavAgent>("Walker");
    walker.SetDestination({-22, 0, 19.6f});
    // Round the shelf and on is some 30 m, at 6 m/s.
    EXPECT_TRUE(wing.RunUntil([&] { return HasArrived(walker); }, 10));
}

struct NavCrowd : testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, NavCrowd, testing::Values(60, 15), testing::PrintToStringParamName());

TEST_P(NavCrowd, FortyAgentsReachTheirSpotsInRowsAndQueuesForHalfAnHour) {
    struct Walker {
        NavAgent* agent;
        double since = 0;  ///< When it set out or arrived.
        bool isWalking = false;
    };
    support::TestWorld world(GetParam());
    support::NavYard yard;
    world.Load(yard.nodes);
    std::vector<Walker> walkers;
    for (NavAgent* agent : Scene::Current().FindAll<NavAgent>()) walkers.push_back({agent});

    // Walker i holds spot i; the spots after theirs are free.
    std::mt19937 random(7);
    int trips = 0;
    double longest = 0;
    while (Time::Now() < 30 * 60) {
        world.Step();
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            auto& [agent, since, isWalking] = walkers[i];
            const double elapsed = Time::Now() - since;
            if (isWalking && !HasArrived(*agent)) {
                longest = std::max(longest, elapsed);
                continue;
            }
            ASSERT_LT(glm::distance(agent->GetNode().Position(), yard.spots[i]), 0.1f);
            if (std::exchange(isWalking, false)) {
                ++trips;
                since = Time::Now();
            } else if (elapsed > static_cast<double>(i % 8)) {
                std::swap(yard.spots[i],
                          yard.spots[walkers.size() + random() % (yard.spots.size() - walkers.size())]);
                agent->SetDestination(yard.spots[i]);
                since = Time::Now();
                isWalking = true;
            }
        }
    }
    std::cout << trips << " trips, the longest " << longest << " s\n";
    EXPECT_LT(longest, 30);
    EXPECT_GT(trips, 5000);
}

}  // namespace
}  // namespace engine
