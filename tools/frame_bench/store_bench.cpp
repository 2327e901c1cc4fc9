/*
 * Measures frames of a busy store, stepped alone or drawn as well, with and without a neglected
 * pile, and a bare crowd of the same size for comparison. Step and Draw set up their store and
 * hand one frame as a function to TimeFrames, which times it in batches of one second of play.
 * Between batches the clock stands still while the store is tidied and counted. Figures go through
 * Tally as sums, which the library divides by the number of iterations.
 */
#include "bare_crowd.h"
#include "desktop/window/offscreen_view.h"
#include "engine/navigation/nav_agent.h"
#include "playtest/busy_store.h"
#include "support/allocations.h"

namespace bench {
namespace {

using playtest::BusyStore;

constexpr int kFramesPerSecond = BusyStore::kFramesPerSecond;
constexpr int kNeglectedBundles = 3000;
/// A fixed number of frames makes every run time the same stretch of play.
constexpr int kSteppedFrames = 600 * kFramesPerSecond;
constexpr int kDrawnFrames = 10 * kFramesPerSecond;

/// Adds to a figure that is reported as the mean over all frames.
void Tally(benchmark::State& state, const char* name, double sum) {
    // A counter that is there already is kept and added to; a new one starts at zero.
    state.counters.try_emplace(name, 0, benchmark::Counter::kAvgIterations).first->second.value += sum;
}

/// Times `frame`, and reports what went on in the store meanwhile.
void TimeFrames(benchmark::State& state, BusyStore& store, auto frame) {
    const int earnedBefore = store.BundlesEarned();
    int allocations = 0;
    int framesThatAllocate = 0;
    // Each batch counts as one second's worth of iterations, so the loop inside must run exactly
    // that many frames. Both fixed frame counts are whole seconds and thus end on a full batch.
    while (state.KeepRunningBatch(kFramesPerSecond)) {
        for (int i = 0; i < kFramesPerSecond; ++i) {
            const auto count = static_cast<int>(support::AllocationsDuring(frame));
            allocations += count;
            framesThatAllocate += count > 0;
        }
        state.PauseTiming();
        store.Tidy();
        const BusyStore::Census census = store.TakeCensus();
        // One census stands for all frames of its batch and is weighted by them. Batches with 10
        // and 14 customers give a mean of 12.
        Tally(state, "customers", census.customers * kFramesPerSecond);
        Tally(state, "vips", census.vips * kFramesPerSecond);
        Tally(state, "employees", census.employees * kFramesPerSecond);
        Tally(state, "walking", census.walking * kFramesPerSecond);
        Tally(state, "bundles", census.bundles * kFramesPerSecond);
        state.ResumeTiming();
    }
    Tally(state, "allocations", allocations);
    Tally(state, "frames_that_allocate", framesThatAllocate);
    // Dividing by the frames leaves bundles per minute of play: 100 earned in 10 seconds are
    // reported as 600.
    Tally(state, "bundles_earned_per_minute",
          (store.BundlesEarned() - earnedBefore) * 60.0 * kFramesPerSecond);
}

void Step(benchmark::State& state, int neglectedBundles) {
    BusyStore store;
    if (neglectedBundles > 0) store.NeglectPile(neglectedBundles);
    TimeFrames(state, store, [&] { store.Play(); });
}

/// The step, and drawing to the finish.
void Draw(benchmark::State& state, int neglectedBundles) {
    BusyStore store;
    if (neglectedBundles > 0) store.NeglectPile(neglectedBundles);
    desktop::OffscreenView view;
    // Done before the timing starts, so that the first frames do not bear the cost of loading.
    view.Preload();

    desktop::DrawCounts sum;
    TimeFrames(state, store, [&] {
        store.Play();
        const desktop::DrawCounts counts = view.Draw();
        sum.triangles += counts.triangles;
        sum.drawCalls += counts.drawCalls;
        sum.shadowTriangles += counts.shadowTriangles;
        sum.shadowDrawCalls += counts.shadowDrawCalls;
    });
    Tally(state, "triangles", sum.triangles);
    Tally(state, "draw_calls", sum.drawCalls);
    Tally(state, "shadow_triangles", sum.shadowTriangles);
    Tally(state, "shadow_draw_calls", sum.shadowDrawCalls);
}

/// As many agents as the store has people, between the places where those stand.
void CrowdOnly(benchmark::State& state) {
    // Never played here; it only has to stay alive, since its scene provides the mesh and the
    // agents.
    const BusyStore store;
    std::vector<Vec3> spots;
    // One spot for each agent, so the number of spots is also the size of the crowd.
    for (const NavAgent* agent : Scene::Current().FindAll<NavAgent>()) spots.push_back(agent->Destination());
    TimeBareCrowd(state, static_cast<int>(spots.size()), spots, 1.f / kFramesPerSecond);
    state.counters["agents"] = static_cast<double>(spots.size());
}

void Stepped(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kSteppedFrames)->Unit(benchmark::kMillisecond);
}

// Drawing may keep other threads busy, so processor time is taken for the whole process, and the
// wall clock decides the reported time.
void Drawn(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kDrawnFrames)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

BENCHMARK(CrowdOnly)->Apply(Stepped);
// The case name is left empty because the name given here replaces the generated one.
BENCHMARK_CAPTURE(Step, , 0)->Name("FullStore/Step")->Apply(Stepped);
BENCHMARK_CAPTURE(Step, , kNeglectedBundles)->Name("NeglectedPile/Step")->Apply(Stepped);
BENCHMARK_CAPTURE(Draw, , 0)->Name("FullStore/Draw")->Apply(Drawn);
BENCHMARK_CAPTURE(Draw, , kNeglectedBundles)->Name("NeglectedPile/Draw")->Apply(Drawn);

}  // namespace
}  // namespace bench
