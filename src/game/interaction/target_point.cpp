/*
 * Hands a spot over to a follower, and picks the colour that shows its state.
 */
#include "game/interaction/target_point.h"

namespace Navigation {

void TargetPoint::TriggerFill(ITargetFollower& follower) {
    // Runs before the overwrite, so an override can still read the old holder.
    if (IsFilled()) HandlePointAlreadyFillCheck();
    OverwriteFill(follower);
}

Color TargetPoint::GetColor() const {
    // Tested first, so a spot that is not viable is black even when held.
    if (!CheckIsViableToDetection()) return GetNotViableColor();
    return IsFilled() ? GetFilledColor() : GetViableEmptyColor();
}

}  // namespace Navigation
