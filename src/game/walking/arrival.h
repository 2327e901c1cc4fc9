#pragma once

#include "engine/navigation/nav_agent.h"
#include "framework/prelude.h"

namespace ShopSystem {

/// The tolerances with which the characters arrive.
namespace Arrival {

inline constexpr float kThreshold = 0.1f;
/// About 18 degrees.
inline constexpr float kFacingShelf = 0.05f;
/// About 11 degrees.
inline constexpr float kFacingCounter = 0.02f;
inline constexpr float kDegreesPerFrame = 4;
/// How long one who stands on a spot is waited for before the one going there takes its place beside them.
inline constexpr float kPatience = 0.5f;

}  // namespace Arrival

namespace Extensions {

/// Whether the path has settled and the agent is within its stopping distance plus `threshold` of its end.
bool HasReachedToTarget(const NavAgent& agent, float threshold = Arrival::kThreshold);

/// Whether the agent has arrived and faces the way of `rotation`. On the spot, each call turns it by at most
/// `rotationSpeed` degrees, so a state keeps asking until the answer is yes.
bool HasReachedToTarget(NavAgent& agent, Quat rotation, float threshold = Arrival::kThreshold,
                        float dotThreshold = Arrival::kFacingCounter,
                        float rotationSpeed = Arrival::kDegreesPerFrame);

/// The same, facing a node.
bool HasReachedToTarget(NavAgent& agent, const Node& lookTransform, float threshold = Arrival::kThreshold,
                        float dotThreshold = Arrival::kFacingShelf,
                        float rotationSpeed = Arrival::kDegreesPerFrame);

/// Where somebody who stands on the agent's spot has held it off for a moment, the agent takes its place
/// where it stands, beside them, and so arrives.
void TakePlaceBesideWhoeverStandsThere(NavAgent& agent);

}  // namespace Extensions
}  // namespace ShopSystem
