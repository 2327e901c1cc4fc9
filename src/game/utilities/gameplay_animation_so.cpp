/*
 * Registers the asset and lists its multiplier, which starts at 1, a neutral factor.
 */
#include "game/utilities/gameplay_animation_so.h"

namespace Utilities {

REGISTER_TYPE(GameplayAnimationSo);

void GameplayAnimationSo::ListFields(Fields& fields) {
    fields("SellAnimationDurationMultiplier", SellAnimationDurationMultiplier);
}

}  // namespace Utilities
