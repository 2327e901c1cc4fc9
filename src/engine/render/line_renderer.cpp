/*
 * Builds a ribbon as one quad for each pair of neighbouring points, so fewer than two points draw
 * nothing. Neighbouring quads share the edge that SidewaysAt gives for their common point, which
 * leaves no gap at a bend.
 */
#include "engine/render/line_renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"

namespace engine {

REGISTER_TYPE(LineRenderer);

void LineRenderer::Draw(DrawList& list, const Visibility&) const {
    const Vec3 viewDirection = glm::cross(list.camera.Right(), list.camera.Up());
    const auto edge = [&](std::size_t index, float side) {
        return FlatVertex{_points[index] + SidewaysAt(index, viewDirection) * side, Vec2(0), GetColor()};
    };
    for (std::size_t i = 1; i < _points.size(); ++i)
        list.AddQuad({DrawSpace::World}, {edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
}

void LineRenderer::ListFields(Fields& fields) {
    FlatRenderer::ListFields(fields);
    fields("points", _points);
    fields("width", _width);
}

// The direction at a point runs from the point before it to the one after; an end point stands in
// for its own missing neighbour. A width of 0.1 moves each edge 0.05 from the point.
Vec3 LineRenderer::SidewaysAt(std::size_t index, Vec3 viewDirection) const {
    const Vec3 along = _points[std::min(index + 1, _points.size() - 1)] - _points[index > 0 ? index - 1 : 0];
    return Normalized(glm::cross(along, viewDirection)) * (_width / 2);
}

}  // namespace engine
