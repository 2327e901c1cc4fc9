/*
 * Fills a Detour crowd with agents at random spots, then updates it once for each iteration of the
 * benchmark, with new goals for those who have arrived. The mesh is borrowed from the current
 * world, which must stay loaded throughout.
 */
#include "bare_crowd.h"

#include <random>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/core/services.h"
#include "engine/navigation/nav_system.h"

namespace bench {

using namespace engine;

void TimeBareCrowd(benchmark::State& state, int agentCount, std::span<const Vec3> spots, float frameTime) {
    NavMesh& mesh = SystemOf<NavSystem>().Mesh();
    dtCrowd crowd;
    // The crowd only reads the mesh, but does not say so.
    crowd.init(agentCount, kAgentRadius, const_cast<dtNavMesh*>(mesh.Query().getAttachedNavMesh()));

    // A fixed seed gives every run the same sequence of draws. There must be at least one spot, as
    // the remainder is taken by their number.
    std::mt19937 random(1);
    const auto anySpot = [&] { return mesh.FindFreeSpot(spots[random() % spots.size()]).value(); };
    const dtCrowdAgentParams params{.radius = kAgentRadius,
                                    .height = 2,
                                    .maxAcceleration = 24,
                                    .maxSpeed = 4.5f,
                                    .collisionQueryRange = 12 * kAgentRadius,
                                    .pathOptimizationRange = 30 * kAgentRadius,
                                    .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                                   DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO};
    // The coarsest sampling that still avoids, so that the yardstick is a strict one.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    // Set 0 is the one the agents use, because their parameters leave the avoidance type at zero.
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
    for (int i = 0; i < agentCount; ++i) {
        const NavSpot start = anySpot();
        crowd.addAgent(&start.position.x, &params);
    }

    for (auto _ : state) {
        for (int i = 0; i < agentCount; ++i) {
            const dtCrowdAgent& agent = *crowd.getAgent(i);
            // An agent keeps its goal while it is more than 1 away on the ground; the distance is
            // squared, but so is the limit. New agents have no target and get one in the first
            // iteration.
            if (agent.targetState != DT_CROWDAGENT_TARGET_NONE &&
                dtVdist2DSqr(agent.npos, agent.targetPos) > 1)
                continue;
            const NavSpot goal = anySpot();
            crowd.requestMoveTarget(i, goal.polygon, &goal.position.x);
        }
        crowd.update(frameTime, nullptr);
    }
}

}  // namespace bench
