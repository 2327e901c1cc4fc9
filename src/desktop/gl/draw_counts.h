#pragma once

namespace desktop {

/// What a frame asked of the graphics device. The shadow map's share is counted apart.
struct DrawCounts {
    int triangles = 0;
    int drawCalls = 0;
    int shadowTriangles = 0;
    int shadowDrawCalls = 0;
};

}  // namespace desktop
