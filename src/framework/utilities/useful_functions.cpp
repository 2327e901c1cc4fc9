/*
 * Small pure functions that rescale numbers and turn them into month names, percentages and
 * colours.
 */
#include "framework/utilities/useful_functions.h"

namespace UsefulFunctions {

float Map(float value, float min1, float max1, float min2, float max2) {
    // 5 from 0..10 to 100..200 gives 150. `min1` and `max1` must differ, or it divides by zero.
    return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

bool Is01(float value) {
    return value > 0 && value < 1;
}

std::string_view GetMonthName(int month) {
    static constexpr std::array kMonths{"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    return kMonths[month >= 0 && month < std::ssize(kMonths) ? month : 0];
}

std::string_view GetMonthNameShort(int month) {
    return GetMonthName(month).substr(0, 3);
}

std::string GetPercentString(float fraction, bool includeSign) {
    // Rounds after scaling, so 0.256 gives "26%".
    return std::to_string(RoundToInt(fraction * 100)) + (includeSign ? "%" : "");
}

Color GetRedGreenColor(float value) {
    // Green rises in the first half and red falls in the second: 0.25 gives (1, 0.5, 0), 0.75
    // gives (0.5, 1, 0), and both halves meet at yellow.
    return value <= 0.5f ? Color{1, 2 * value, 0, 1} : Color{2 - 2 * value, 1, 0, 1};
}

}  // namespace UsefulFunctions
