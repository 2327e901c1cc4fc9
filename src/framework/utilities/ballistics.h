#pragma once

#include "framework/prelude.h"

namespace engine {
class Body;
class LineRenderer;
}  // namespace engine

/// Arcs under gravity that peak `maxHeight` above their start. The target must lie below that peak.
namespace UsefulFunctions {

void ObliqueLaunch(Body& body, Vec3 target, float maxHeight);
/// Draws it as `resolution` straight pieces.
void DrawObliquePath(const Node& from, Vec3 target, float maxHeight, LineRenderer& line, int resolution = 10);

}  // namespace UsefulFunctions
