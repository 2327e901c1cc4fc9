#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/math/math.h"

namespace desktop {

/// A colour as the four bytes that a vertex carries.
inline glm::u8vec4 ColorBytes(const engine::Color& color) {
    return glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f;
}

}  // namespace desktop
