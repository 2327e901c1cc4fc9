#pragma once

#include <functional>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The shortest way from `from` to `to` over a grid of square cells `cell` wide, through the points where
/// `isFree` holds, within `margin` of the box about the two; as the corners where its straight legs meet, the
/// last `to` (or, where that is taken, the free point nearest to it but a few cells off) and `from` not among
/// them. Empty where there is no such way. `from` itself may be taken, and the free floor next to it may lead
/// nowhere: the way then sets out through a free cell a few cells off, one that `canSetOutTo` holds for where
/// it is given.
std::vector<Vec2> FindGridWay(Vec2 from, Vec2 to, float cell, float margin,
                              const std::function<bool(Vec2)>& isFree,
                              const std::function<bool(Vec2)>& canSetOutTo = nullptr);

}  // namespace engine
