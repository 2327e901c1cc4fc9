/*
 * Stops and restarts game time through the global time scale.
 */
#pragma once

#include "framework/utilities/general_utilities.h"

namespace TWKessit::Utilities::Scripts::Utilities {

using GeneralUtilities::Utilities::GetPercentageValue;

inline void PauseGame() {
    Time::SetScale(0);
}

inline void ContinueGame() {
    // Sets 1 whatever the scale was before the pause.
    Time::SetScale(1);
}

}  // namespace TWKessit::Utilities::Scripts::Utilities
