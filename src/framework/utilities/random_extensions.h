#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/prelude.h"
#include "framework/utilities/enumerable_extensions.h"

/// All of these draw from the world's generator.
namespace TW::Kessit::Utilities::RandomExtensions {

/// Capital letters and digits.
std::string GetRandomString(int length);
/// `isOnlyMale` chooses the list only when the gender is not random. The surname is an initial: "Emma K."
std::string GetRandomName(bool isOnlyMale, bool isRandomGender = true, bool withSurname = false);
std::string GetRandomCityName();

/// In the XY plane.
Vec3 GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax);
Vec3 GetRandomPositionWithinRectangle(Vec3 lowerLeft, Vec3 upperRight);
/// Each component is drawn by itself, so this is a point of the box that the two span.
Vec3 GetRandomPositionInLine(Vec3 startPos, Vec3 endPos);
/// A unit vector in the XY plane.
Vec3 GetRandomDir();
Vec3 GetRandomDirXZ();
Color GetRandomColor();
bool TestChance(int chance, int chanceMax = 100);

/// The last index when all weights are 0.
std::size_t GetWeightedRandomIndex(std::span<const int> weights);

template <class T>
T GetWeightedRandomItem(const std::vector<T>& items, const std::vector<int>& weights) {
    if (weights.size() < items.size()) throw std::out_of_range("every item needs a weight");
    return items.at(GetWeightedRandomIndex(std::span(weights).first(items.size())));
}

template <class Items>
void Shuffle(Items& items) {
    EnumerableExtensions::Shuffle(items, Service<RandomGenerator>());
}

}  // namespace TW::Kessit::Utilities::RandomExtensions
