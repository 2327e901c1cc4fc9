/*
 * Lets tests compare engine vectors by their distance, and prints the components of a float vector
 * when a check fails.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/math.h"

namespace glm {

template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm

/// EXPECT_THAT(node.Position(), Near(Vec3(1, 2, 3)));
MATCHER_P2(Near, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

// Without a tolerance of its own, a check passes up to a distance of 0.001.
template <class Vector>
auto Near(const Vector& expected) {
    return Near(expected, 1e-3f);
}
