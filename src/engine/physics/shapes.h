#pragma once

#include <optional>
#include <variant>

#include "engine/math/math.h"

namespace engine {

/// A turned box in world space.
struct BoxShape {
    Vec3 center{0.f};
    Vec3 halfSize{0.5f};
    glm::mat3 axes{1.f};  ///< Its unit axes, as columns.
};

/// Everything within `radius` of a segment. With both ends in one place it is a sphere.
struct CapsuleShape {
    Vec3 start{0.f};
    Vec3 end{0.f};
    float radius = 0.5f;
};

using Shape = std::variant<BoxShape, CapsuleShape>;

/// The axis-aligned box round a shape.
struct ShapeBounds {
    Vec3 low{0.f};
    Vec3 high{0.f};

    bool Overlaps(const ShapeBounds& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.z <= other.high.z &&
               other.low.z <= high.z && low.y <= other.high.y && other.low.y <= high.y;
    }
};

ShapeBounds BoundsOf(const Shape& shape);

/// Shapes that only touch overlap too.
bool Overlap(const Shape& a, const Shape& b);

/// The distance at which a ray of unit direction enters the shape. A ray that starts inside does not.
std::optional<float> RayDistance(const Shape& shape, const Ray& ray);

}  // namespace engine
