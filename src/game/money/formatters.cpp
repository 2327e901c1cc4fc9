/*
 * Shortens amounts to a few digits and a suffix in two ways. MoneyFormatter divides by digit
 * groups until the number is short enough and uses the device's decimal separator;
 * CurrencyFormatter finds the right power of a thousand first, divides once and keeps a point.
 * Both finish in Decimal, which rounds and trims.
 */
#include "game/money/formatters.h"

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "game/money/currency.h"

namespace CurrencySystem {
namespace {

constexpr std::array SuffixList{"",  "K", "M", "B",  "t",  "q",  "Q",  "s", "S", "o", "n", "d",
                                "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};

/// Rounded half away from zero, without trailing zeros.
template <class Number>
std::string Decimal(Number value, int decimals, char separator = '.') {
    // The nudge lets 1.005, which is stored a hair below that, round the way it reads.
    const double nudged = value * (1.0 + std::numeric_limits<Number>::epsilon());
    std::string text = fmt::format("{:.{}f}", nudged, decimals);
    // Turns 1.50 into 1.5 and 2.00 into 2., whose point goes next. This needs at least one
    // decimal: with none, 100 would shrink to 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    std::ranges::replace(text, '.', separator);
    return text;
}

template <class Number>
int CountDivisions(Number amount, int count) {
    for (; amount != 0 && std::isfinite(amount); amount /= 10) ++count;
    return count == 0 ? 1 : count;
}

std::string FormatInGroups(double value, int maxSteps, std::string_view suffixes, int digitsPerGroup) {
    for (int step = 0; step < maxSteps; ++step) {
        // 1500 has four digits, so it is divided to 1.5 and gets the second suffix, K. Saturating
        // first keeps huge values countable as ints.
        if (MoneyFormatter::GetDigit(SaturatedAmount(value)) <= digitsPerGroup) {
            // Beyond the last suffix, that one is reused; the list must hold at least one.
            const char suffix = suffixes[std::min<std::size_t>(step, suffixes.size() - 1)];
            return Decimal(value, 2, Service<Device>().Info().decimalSeparator) + suffix;
        }
        value /= std::pow(10.0, digitsPerGroup);
    }
    // Reached when dividing never shortens the number, as with a group size of 0.
    return "Error";
}

struct Scaled {
    float value;
    const char* suffix;
};

Scaled ToThousands(float value) {
    std::size_t power = 0;
    double unit = 1;
    // 1500 stops at unit 1000, giving 1.5 and K. Values below 1000, negative ones included, stay
    // unscaled without a suffix.
    for (; value >= unit * 1000 && power + 1 < SuffixList.size(); unit *= 1000) ++power;
    return {static_cast<float>(value / unit), SuffixList[power]};
}

}  // namespace

int MoneyFormatter::GetDigit(int amount, int count) {
    return CountDivisions(amount, count);
}

int MoneyFormatter::GetDigit(float amount, int count) {
    return CountDivisions(amount, count);
}

std::string MoneyFormatter::FormatMoney(int money, std::string_view suffixes, int min) {
    return FormatInGroups(money, GetDigit(money), suffixes, min);
}

std::string MoneyFormatter::FormatMoney(float money, std::string_view suffixes, int min) {
    return FormatInGroups(money, GetDigit(money), suffixes, min);
}

std::string MoneyFormatter::FormatGem(int money, std::string_view suffixes, int min) {
    return FormatMoney(money, suffixes, min);
}

std::string CurrencyFormatter::Format(float value) {
    const Scaled scaled = ToThousands(value);
    return Decimal(scaled.value, 2) + scaled.suffix;
}

std::string CurrencyFormatter::FormatOneAfterDecimal(float value) {
    const Scaled scaled = ToThousands(value);
    // 12345 gives 12.3K. From 100 up the fraction is cut, not rounded, so 999960 reads 999K rather
    // than 1000K.
    return Decimal(scaled.value >= 100 ? std::trunc(scaled.value) : scaled.value, 1) + scaled.suffix;
}

}  // namespace CurrencySystem
