/*
 * Produces random text, names, positions, directions, colours and weighted choices. Each function
 * draws directly from the shared generator, so the number and order of draws affect whatever is
 * drawn afterwards. List choices go through `Pick`.
 */
#include "framework/utilities/random_extensions.h"

#include <numeric>

#include "framework/utilities/name_lists.h"

namespace TW::Kessit::Utilities::RandomExtensions {
namespace {

// The upper bound of an integer range is not drawn, so the index stays within a list that has at
// least one entry.
auto Pick(const auto& choices) {
    return choices[Random::Range(0, static_cast<int>(std::size(choices)))];
}

}  // namespace

std::string GetRandomString(int length) {
    constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    std::string text;
    // There are 36 characters to choose from, each drawn independently, so they may repeat. A
    // length of 0 gives an empty text.
    for (int i = 0; i < length; ++i) text += Pick(kCharacters);
    return text;
}

std::string GetRandomName(bool isOnlyMale, bool isRandomGender, bool withSurname) {
    constexpr std::string_view kInitials = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";
    // A fixed gender spends no draw here, so a name takes from one draw to three.
    const bool isMale = isRandomGender ? Random::Range(0, 2) == 1 : isOnlyMale;
    std::string name = isMale ? Pick(kMaleNames) : Pick(kFemaleNames);
    if (withSurname) name += {' ', Pick(kInitials), '.'};
    return name;
}

std::string GetRandomCityName() {
    return Pick(kCityNames);
}

// Braces evaluate from left to right, which fixes the order of the draws below.

Vec3 GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax) {
    return {Random::Range(xMin, xMax), Random::Range(yMin, yMax), 0};
}

Vec3 GetRandomPositionWithinRectangle(Vec3 lowerLeft, Vec3 upperRight) {
    // Only x and y of the corners count; the result has z = 0.
    return GetRandomPositionWithinRectangle(lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y);
}

Vec3 GetRandomPositionInLine(Vec3 startPos, Vec3 endPos) {
    return {Random::Range(startPos.x, endPos.x), Random::Range(startPos.y, endPos.y),
            Random::Range(startPos.z, endPos.z)};
}

Vec3 GetRandomDir() {
    return Normalized(GetRandomPositionWithinRectangle(-1, 1, -1, 1));
}

Vec3 GetRandomDirXZ() {
    const Vec3 direction = GetRandomDir();
    // Lays the direction on the ground plane by using its y as z.
    return {direction.x, 0, direction.y};
}

Color GetRandomColor() {
    // The alpha is fixed at 1, so the colour is opaque.
    return {Random::Range(0.f, 1.f), Random::Range(0.f, 1.f), Random::Range(0.f, 1.f), 1};
}

bool TestChance(int chance, int chanceMax) {
    // With 25 of 100, the draws 0 to 24 succeed. A chance of 0 never does, and one equal to the
    // maximum always does.
    return Random::Range(0, chanceMax) < chance;
}

std::size_t GetWeightedRandomIndex(std::span<const int> weights) {
    // Each index owns as many draws as its weight. Weights 1 and 3 give draws from 0 to 3: 0
    // selects index 0, and 1 to 3 select index 1.
    const int draw = Random::Range(0, std::reduce(weights.begin(), weights.end()));
    int cumulative = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        cumulative += weights[i];
        // Strictly greater, so that an entry of weight 0 is passed over.
        if (cumulative > draw) return i;
    }
    return weights.size() - 1;
}

}  // namespace TW::Kessit::Utilities::RandomExtensions
