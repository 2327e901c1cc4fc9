#pragma once

#include <span>

#include <benchmark/benchmark.h>

#include "engine/math/math.h"

namespace bench {

/// The yardstick for a step: times nothing but Detour's own crowd update on the current world's mesh, with
/// that many agents always under way between the spots.
void TimeBareCrowd(benchmark::State& state, int agentCount, std::span<const engine::Vec3> spots,
                   float frameTime);

}  // namespace bench
