/*
 * Holds shared float constants; `NegativeMax` and `DecisivePI` are derived, so they follow
 * `PositiveMin` and `PI`.
 */
#pragma once

namespace TWKessit::Utilities::Scripts::NumberUtilities {

inline constexpr float PositiveMin = 0.00001f;
inline constexpr float NegativeMax = -PositiveMin;
inline constexpr float PI = 3.1415927f;
inline constexpr float ApproxPI = 3.14f;
inline constexpr float DecisivePI = PI;

}  // namespace TWKessit::Utilities::Scripts::NumberUtilities
