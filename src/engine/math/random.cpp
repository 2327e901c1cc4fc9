/*
 * Produces random numbers from one 64-bit state that each draw advances, so an added or reordered
 * draw changes those that follow. `Random` uses the generator bound in the world's services, and
 * throws if there is none.
 */
#include "engine/math/random.h"

#include "engine/core/services.h"

namespace engine {

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span may exceed an `int`.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    // A float holds 24 bits exactly; dividing by their largest value lets the result reach `max`.
    constexpr float kLargest = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / kLargest);
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    return Service<RandomGenerator>().Range(min, max);
}

float Random::Range(float min, float max) {
    return Service<RandomGenerator>().Range(min, max);
}

Quat Random::Rotation() {
    const float share = Range(0.f, 1.f);
    const float a = Range(0.f, 2 * kPi);
    const float b = Range(0.f, 2 * kPi);
    const float radiusA = std::sqrt(share);
    // The squared radii add up to 1, which makes a unit quaternion.
    const float radiusB = std::sqrt(1 - share);
    return {radiusA * std::cos(a), radiusA * std::sin(a), radiusB * std::cos(b), radiusB * std::sin(b)};
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * kPi);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Range(0.f, 1.f));
}

}  // namespace engine
