#pragma once

#include <string>
#include <string_view>

namespace CurrencySystem {

/// Short amounts for the money counter and the office, with the player's decimal separator: "999 ", "1.5K".
struct MoneyFormatter {
    static constexpr std::string_view kSuffixes = " KMBT";

    /// `count` plus the number of divisions by ten that leave nothing, and at least 1. For a whole number
    /// those are its digits; a float only runs out when it underflows.
    static int GetDigit(int amount, int count = 0);
    static int GetDigit(float amount, int count = 0);

    /// Each suffix stands for `min` more digits than the one before.
    static std::string FormatMoney(int money, std::string_view suffixes = kSuffixes, int min = 3);
    static std::string FormatMoney(float money, std::string_view suffixes = kSuffixes, int min = 3);
    static std::string FormatGem(int money, std::string_view suffixes = kSuffixes, int min = 3);
};

/// Short amounts for price markers, always with a decimal point: "999", "1.5K".
struct CurrencyFormatter {
    static std::string Format(float value);
    /// With one decimal at most, and none after three digits.
    static std::string FormatOneAfterDecimal(float value);
};

}  // namespace CurrencySystem
