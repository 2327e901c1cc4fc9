#include "engine/navigation/nav_tile.h"

#include <algorithm>
#include <stdexcept>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr float kCellSize = 0.125f;
constexpr int kBorderCells = static_cast<int>(NavTile::kMargin / kCellSize);
constexpr int kCells = static_cast<int>(NavTile::kSize / kCellSize) + 2 * kBorderCells;
constexpr int kRadiusCells = static_cast<int>(kAgentRadius / kCellSize) + 1;
constexpr float kMaxOutlineErrorCells = 1.1f;
// The floor is flat and open to the sky, so heights only have to be valid.
constexpr int kHeadroomCells = 3;
constexpr int kClimbCells = 1;

/// Calls `visit(x, z)` for each cell of the grid at `origin` whose middle is within `margin` of one of the
/// footprints, or within `margin` and `boxMargin` of one that is a box.
template <class Visit>
void ForEachCoveredCell(Vec2 origin, std::span<const Footprint> footprints, float margin, float boxMargin,
                        Visit visit) {
    const auto cellAt = [origin](Vec2 point) {
        return Vec2i(glm::clamp((point - origin) / kCellSize + 0.5f, 0.f, float{kCells}));
    };
    for (const Footprint& footprint : footprints) {
        const float reach = margin + (footprint.isRound ? 0 : boxMargin);
        const Vec2 extent = footprint.Extent() + reach + kCellSize / 2;
        const Vec2i begin = cellAt(footprint.center - extent);
        const Vec2i end = cellAt(footprint.center + extent);
        for (int z = begin.y; z < end.y; ++z)
            for (int x = begin.x; x < end.x; ++x)
                if (footprint.DistanceTo(origin + (Vec2(x, z) + 0.5f) * kCellSize) <= reach) visit(x, z);
    }
}

bool FindFreeCells(rcContext& context, Vec2 origin, std::span<const Footprint> floors,
                   std::span<const Footprint> obstacles, rcCompactHeightfield& cells) {
    const Vec3 low = FromGround(origin);
    const Vec3 high = low + Vec3(kCells * kCellSize);
    rcHeightfield ground;
    bool ok = rcCreateHeightfield(&context, ground, kCells, kCells, &low.x, &high.x, kCellSize, kCellSize);
    ForEachCoveredCell(origin, floors, 0, 0, [&](int x, int z) {
        ok = ok && rcAddSpan(&context, ground, x, z, 0, 0, RC_WALKABLE_AREA, kClimbCells);
    });
    if (!ok || !rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, ground, cells) ||
        !rcErodeWalkableArea(&context, kRadiusCells, cells))
        return false;

    // Obstacles are grown rather than eroded round, so that no wall is too thin to count. Their corners grow
    // round, as the agents are: whoever pushes past one slides round it.
    ForEachCoveredCell(origin, obstacles, kAgentRadius, kBoxClearance - kAgentRadius, [&](int x, int z) {
        const rcCompactCell& cell = cells.cells[x + z * kCells];
        std::fill_n(cells.areas + cell.index, cell.count, RC_NULL_AREA);
    });
    return true;
}

bool Polygonize(rcContext& context, rcCompactHeightfield& cells, rcPolyMesh& polygons) {
    rcContourSet outlines;
    return rcBuildRegionsMonotone(&context, cells, kBorderCells, 0, kCells * kCells) &&
           rcBuildContours(&context, cells, kMaxOutlineErrorCells, 0, outlines, 0) &&
           rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons);
}

bool AddTile(dtNavMesh& mesh, NavTile tile, rcPolyMesh& polygons) {
    if (polygons.npolys == 0) return true;
    std::fill_n(polygons.flags, polygons.npolys, 1);  // Queries pass over polygons that have no flag.

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.walkableHeight = kHeadroomCells * kCellSize;
    params.walkableRadius = kAgentRadius;
    params.walkableClimb = kClimbCells * kCellSize;
    params.cs = params.ch = kCellSize;

    unsigned char* data = nullptr;
    int size = 0;
    if (dtCreateNavMeshData(&params, &data, &size) &&
        dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
        return true;
    dtFree(data);
    return false;
}

}  // namespace

void NavTile::Bake(dtNavMesh& mesh, std::span<const Footprint> floors,
                   std::span<const Footprint> obstacles) const {
    mesh.removeTile(mesh.getTileRefAt(x, z, 0), nullptr, nullptr);

    const Vec2 origin = Vec2(x, z) * kSize - kMargin;
    rcContext context(false);
    rcCompactHeightfield cells;
    rcPolyMesh polygons;
    if (!FindFreeCells(context, origin, floors, obstacles, cells) || !Polygonize(context, cells, polygons) ||
        !AddTile(mesh, *this, polygons))
        throw std::runtime_error(
            fmt::format("The navigation mesh cannot be baked at x = {}, z = {}", x * kSize, z * kSize));
}

}  // namespace engine
