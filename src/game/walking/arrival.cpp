/*
 * Tells whether an agent has arrived and turns it to face a given way: the node overload hands a
 * rotation to the turning one, which relies on the distance test.
 */
#include "game/walking/arrival.h"

namespace ShopSystem::Extensions {

bool HasReachedToTarget(const NavAgent& agent, float threshold) {
    return !agent.IsPathPending() && agent.RemainingDistance() < agent.StoppingDistance() + threshold;
}

bool HasReachedToTarget(NavAgent& agent, Quat rotation, float threshold, float dotThreshold,
                        float rotationSpeed) {
    if (agent.IsPathPending()) return false;
    const bool isThere = HasReachedToTarget(agent, threshold);
    if (agent.HasPath() && !isThere) {
        // Gives turning back to the agent, since an earlier call may have taken it away below.
        agent.SetAutoRotates(true);
        return false;
    }

    Node& node = agent.GetNode();
    // With a threshold of 0.05 the dot must exceed 0.95; from 90 degrees off, steps of 4 take 18
    // calls to get there.
    if (glm::dot(node.Forward(), rotation * kForward) > 1 - dotThreshold) return isThere;
    agent.SetAutoRotates(false);
    node.SetRotation(RotateTowards(node.Rotation(), rotation, rotationSpeed));
    return false;
}

bool HasReachedToTarget(NavAgent& agent, const Node& lookTransform, float threshold, float dotThreshold,
                        float rotationSpeed) {
    const Node& node = agent.GetNode();
    const Vec3 direction = Normalized(lookTransform.Position() - node.Position());
    const Quat rotation = LookRotation(direction, agent.HasPath() ? kUp : node.Up());
    return HasReachedToTarget(agent, rotation, threshold, dotThreshold, rotationSpeed);
}

void TakePlaceBesideWhoeverStandsThere(NavAgent& agent) {
    if (agent.KeptOffFor() > Arrival::kPatience) agent.SetDestination(agent.GetNode().Position());
}

}  // namespace ShopSystem::Extensions
