#pragma once

#include <span>
#include <vector>

#include "engine/render/flat_renderer.h"

namespace engine {

/// Shows a ribbon through points of the world, turned towards the camera.
class LineRenderer : public FlatRenderer {
public:
    std::span<const Vec3> Points() const { return _points; }
    /// New points lie at the origin; a negative count is none.
    void SetPointCount(int count) { _points.resize(std::max(count, 0), kZero); }
    void SetPoint(int index, Vec3 position) { _points.at(index) = position; }

    void Draw(DrawList& list, const Visibility& visibility) const override;
    void ListFields(Fields& fields) override;

private:
    /// From the point to the ribbon's edge.
    Vec3 SidewaysAt(std::size_t index, Vec3 viewDirection) const;

    std::vector<Vec3> _points;
    float _width = 0.1f;
};

}  // namespace engine
