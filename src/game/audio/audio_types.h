/*
 * Lists the sounds and the music tracks, whose numeric values serve as indices into the asset's
 * lists: `EarnMoney` is 2 and picks the third sound.
 */
#pragma once

#include <array>

namespace AudioSystem {

enum class CustomAudioType { Click, Stack, EarnMoney, GivingMoney, Unlock, Upgrade, UIItemReachedTarget };

// The names must stay in the order of the enum.
constexpr auto EnumNames(CustomAudioType) {
    return std::array{"Click",  "Stack",   "EarnMoney",          "GivingMoney",
                      "Unlock", "Upgrade", "UIItemReachedTarget"};
}

enum class CustomMusicType { InCity, InBusiness };

constexpr auto EnumNames(CustomMusicType) {
    return std::array{"InCity", "InBusiness"};
}

}  // namespace AudioSystem
