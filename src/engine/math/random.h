#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A small seedable generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// Draws from the world's generator.
struct Random {
    static int Range(int min, int max);
    static float Range(float min, float max);
    static Quat Rotation();
    static Vec2 InsideUnitCircle();
};

}  // namespace engine
