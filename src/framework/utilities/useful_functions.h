#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"

/// Numbers, and how to show them. The namespace goes on in point_layouts.h, ballistics.h and screen_space.h.
namespace UsefulFunctions {

/// From one range to another, without clamping.
float Map(float value, float min1, float max1, float min2, float max2);
/// Whether it lies strictly between 0 and 1.
bool Is01(float value);

/// Months count from 0; anything that is no month gives January.
std::string_view GetMonthName(int month);
std::string_view GetMonthNameShort(int month);
/// 0.25 is "25%".
std::string GetPercentString(float fraction, bool includeSign = true);
/// Red at 0, through yellow, to green at 1.
Color GetRedGreenColor(float value);

}  // namespace UsefulFunctions
