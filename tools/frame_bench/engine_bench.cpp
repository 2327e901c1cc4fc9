/*
 * Measures a step of a populated test world and the baking of its navigation mesh, both on the
 * same kind of yard. The step keeps one world for the whole run, while the bake needs a new one
 * each time.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_system.h"
#include "engine/physics/trigger.h"
#include "support/nav_yard.h"
#include "support/test_world.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kFramesPerSecond = 60;
constexpr int kTweens = 200;

/// A world of resting objects, every tenth with a volume, 40 agents that never stop, and 200 tweens.
void EngineStep(benchmark::State& state) {
    support::TestWorld world(kFramesPerSecond);
    const support::NavYard yard;
    world.Load(yard.nodes);
    Scene& scene = Scene::Current();
    const std::vector<NavAgent*> agents = scene.FindAll<NavAgent>();

    std::mt19937 random(1);
    std::uniform_real_distribution<float> across(-25, 25);
    for (int i = 0; i < state.range(0); ++i) {
        Node& node = scene.CreateNode("Resting");
        node.SetPosition({across(random), 0, across(random)});
        // With 5000 resting objects this makes 500 volumes, and with none it makes none.
        if (i % 10 == 0) node.Add<BoxTrigger>();
    }
    for (int i = 0; i < kTweens; ++i)
        scene.CreateNode("Tweened").TweenLocalPosition(kUp, 1).SetYoyoLoops(Tween::kForever);
    // Lets the world settle first, so that work done only at the start stays out of the timing.
    world.Run(1);

    for (auto _ : state) {
        // An agent gets its next spot just before it arrives, which keeps the load even over the
        // run.
        for (NavAgent* agent : agents)
            if (agent->RemainingDistance() < 0.1f)
                agent->SetDestination(yard.spots[random() % yard.spots.size()]);
        world.Step();
    }
}
BENCHMARK(EngineStep)
    ->Name("Engine/Step")
    ->ArgName("resting")
    ->Arg(0)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

/// Loads the yard and bakes its mesh.
void EngineBake(benchmark::State& state) {
    const support::NavYard yard;
    for (auto _ : state) {
        // A fresh world has no mesh yet, so each iteration bakes one.
        support::TestWorld world;
        world.Load(yard.nodes);
        SystemOf<NavSystem>().Mesh();
    }
}
BENCHMARK(EngineBake)->Name("Engine/Bake")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
