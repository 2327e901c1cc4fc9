#pragma once

#include "engine/physics/trigger.h"
#include "framework/prelude.h"

namespace Units::Players {

/// Where the fixtures meet the player: not at his feet, but where the camera shows him, at the point of the
/// floor that lies behind the middle of his body, his waist, along the camera's view. Seen from above and in
/// front, his figure covers a tile well before his feet reach it, and stands beyond a tile while his feet are
/// still on its far edge; so every tile reacts once this point is on it as it is drawn, from any side.
class PlayerTrigger final : public Trigger {
public:
    /// The point of the floor that the camera shows behind his waist.
    Vec3 ShownPoint() const;
    /// From his feet to that point.
    Vec3 ShownOffset() const;

private:
    Shape WorldShape() const override;
    float WaistHeight() const;
};

}  // namespace Units::Players
