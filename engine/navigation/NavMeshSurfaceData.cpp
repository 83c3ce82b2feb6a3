/*
 * Bakes world triangles into a Detour navigation mesh of square tiles and answers path, movement
 * and visibility queries on it. Build keeps the triangles, lays out the tile grid and sets up the
 * mesh and its query; RebuildAll and RebuildTiles then run BuildTile per grid cell, which sends
 * the kept triangles through the Recast steps and adds the result to the mesh. The carves and
 * links are not kept, so a rebuild has to be given the full lists again. Queries first find a
 * polygon with FindNearest, and the reference they get goes stale when its tile is rebuilt. Before
 * a successful Build there is no mesh or query, and the methods then return empty or unchanged
 * results.
 */
#include "engine/navigation/NavMeshSurfaceData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace engine {
namespace {

// The one polygon flag in use: the query filter lets through polygons that carry it, so a polygon
// with flags 0 is closed to queries.
constexpr unsigned short WalkableFlag = 1;
// Size of the query's node pool. A search that runs out of nodes yields the way to the best node
// found so far, which CalculatePath reports as partial.
constexpr int MaxQueryNodes = 4096;
// Sizes the stack buffers in CalculatePath, for both the polygon corridor and the corners. A route
// through more polygons is cut here and counts as partial.
constexpr int MaxPathPolygons = 512;
// Must not exceed Detour's DT_VERTS_PER_POLYGON, which is 6, or dtCreateNavMeshData rejects the
// tile.
constexpr int MaxVertsPerPoly = 6;
constexpr int BorderPaddingCells = 3;
constexpr float MaxEdgeLength = 12.0f;         // world units
constexpr float MaxSimplificationError = 1.3f; // cells
constexpr int MinRegionSide = 4;               // cells; smaller islands are dropped
constexpr int MergeRegionSide = 20;            // cells
constexpr float DetailSampleDistanceCells = 6.0f;
constexpr float DetailSampleErrorCells = 1.0f;

// These deleters hand each object back to the library's own free function, as its allocator may
// differ from `delete`. With them, the early returns in CreateTileData free whatever the earlier
// steps had built.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct ContourDeleter {
    void operator()(rcContourSet* set) const { rcFreeContourSet(set); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};
struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

void ToArray(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
Vector3 FromArray(const float* v) {
    return {v[0], v[1], v[2]};
}

// Rounds up: 15 gives 16, 16 stays 16, and 0 and 1 both give 1.
unsigned int NextPowerOfTwo(unsigned int value) {
    unsigned int power = 1;
    while (power < value) {
        power <<= 1;
    }
    return power;
}

// Rounds down, so it is exact for the powers of two that Build passes: 16 gives 4. An input of 0
// gives 0.
unsigned int Log2(unsigned int value) {
    unsigned int bits = 0;
    while ((1u << (bits + 1)) <= value) {
        ++bits;
    }
    return bits;
}

} // namespace

// The triangles, settings and bounds stay here after a bake because every later tile rebuild reads
// them again. `query` holds a plain pointer to `mesh`, so the two are replaced together, and the
// declaration order destroys the query first.
struct NavMeshSurfaceData::Impl {
    NavMeshBuildSettings settings;
    std::vector<float> vertices;
    std::vector<int> triangles;
    float boundsMin[3] = {0, 0, 0};
    float boundsMax[3] = {0, 0, 0};
    int tilesX = 0;
    int tilesZ = 0;
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    // Built with false, which turns off Recast's logging and timers; a failed step shows only in
    // its return value.
    rcContext context{false};

    // Side of a tile in world units, without its border: 64 cells of 0.2 make 12.8.
    float TileWorldSize() const { return static_cast<float>(settings.tileSize) * settings.cellSize; }
    void BuildTile(int x, int z, const std::vector<NavMeshCarve>& carves, const std::vector<NavMeshLinkInput>& links);
    bool RasterizeTile(rcConfig& config, rcHeightfield& field) const;
    unsigned char* CreateTileData(int x, int z, const rcConfig& config, const std::vector<NavMeshCarve>& carves,
                                  const std::vector<NavMeshLinkInput>& links, int& size);
};

// Fills the tile's heightfield from all of the surface's triangles; Recast clips them to the
// field's bounds, so the cost of one tile grows with the whole geometry. False when the field
// can't be allocated or filled.
bool NavMeshSurfaceData::Impl::RasterizeTile(rcConfig& config, rcHeightfield& field) const {
    if (!rcCreateHeightfield(nullptr, field, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch)) {
        return false;
    }
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    // Area 0 is RC_NULL_AREA. The marking step raises only triangles within the slope limit to
    // walkable; the steeper ones are still rasterized, so they block as walls do.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(const_cast<rcContext*>(&context), config.walkableSlopeAngle, vertices.data(), vertexCount,
                            triangles.data(), triangleCount, areas.data());
    return rcRasterizeTriangles(const_cast<rcContext*>(&context), vertices.data(), vertexCount, triangles.data(),
                                areas.data(), triangleCount, field, config.walkableClimb);
}

// Runs the Recast steps for one tile and packs the result for Detour. Returns null both when a
// step fails and when nothing walkable is left, so callers can't tell the two apart. A non-null
// result is memory from Detour's allocator, `size` bytes long, and belongs to the caller.
unsigned char* NavMeshSurfaceData::Impl::CreateTileData(int x, int z, const rcConfig& config,
                                                        const std::vector<NavMeshCarve>& carves,
                                                        const std::vector<NavMeshLinkInput>& links, int& size) {
    rcConfig cfg = config;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> field(rcAllocHeightfield());
    if (!field || !RasterizeTile(cfg, *field)) {
        return nullptr;
    }
    // The order counts: this filter makes low steps walkable again, and the two after it can still
    // take that back at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *field);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *field);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *field, *compact)) {
        return nullptr;
    }
    // The compact field replaces the heightfield from here on, so its memory is released before
    // the next large allocations.
    field.reset();
    // Carves are cut before the erosion, so that it keeps walkers a radius away from them as from walls.
    for (const NavMeshCarve& carve : carves) {
        std::vector<float> points;
        for (const Vector3& point : carve.footprint) {
            points.insert(points.end(), {point.x, point.y, point.z});
        }
        rcMarkConvexPolyArea(&context, points.data(), static_cast<int>(carve.footprint.size()), carve.yMin, carve.yMax,
                             RC_NULL_AREA, *compact);
    }
    // Each step reads what the one before left in `compact`: erosion shrinks the walkable area,
    // the distance field measures what remains, and the regions grow from those distances.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        contours->nconts == 0) {
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys) || polys->npolys == 0) {
        return nullptr;
    }
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&context, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
        return nullptr;
    }
    // Turns Recast's areas into the flags that the query filter tests; without this the polygons
    // would keep flags of 0 and no query would find them.
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    // A link belongs to the tile in which it starts (both of its starts, when it goes both ways).
    std::vector<float> linkVertices;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirections;
    std::vector<unsigned int> linkIds;
    // Appends one one-way link to the parallel arrays: six floats in `linkVertices` and one entry
    // in each of the others. The polygon mesh's bounds no longer include the border, and the test
    // is half-open, so a start on the edge between two tiles goes to one of them and not to both.
    auto addLink = [&](const Vector3& from, const Vector3& to, const NavMeshLinkInput& link) {
        const bool inside =
            from.x >= polys->bmin[0] && from.x < polys->bmax[0] && from.z >= polys->bmin[2] && from.z < polys->bmax[2];
        if (!inside) {
            return;
        }
        linkVertices.insert(linkVertices.end(), {from.x, from.y, from.z, to.x, to.y, to.z});
        linkRadii.push_back(link.radius);
        linkFlags.push_back(WalkableFlag);
        linkAreas.push_back(RC_WALKABLE_AREA);
        // Direction 0 means one-way. A two-way link becomes two entries with swapped ends, each
        // kept by the tile it starts in, so rebuilding one end's tile restores that end's entry.
        linkDirections.push_back(0);
        // Counts from 0 in each tile, so the id is unique only within its tile and is no index
        // into `links`.
        linkIds.push_back(static_cast<unsigned int>(linkIds.size()));
    };
    for (const NavMeshLinkInput& link : links) {
        addLink(link.start, link.end, link);
        if (link.biDirectional) {
            addLink(link.end, link.start, link);
        }
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.offMeshConVerts = linkVertices.empty() ? nullptr : linkVertices.data();
    params.offMeshConRad = linkRadii.empty() ? nullptr : linkRadii.data();
    params.offMeshConFlags = linkFlags.empty() ? nullptr : linkFlags.data();
    params.offMeshConAreas = linkAreas.empty() ? nullptr : linkAreas.data();
    params.offMeshConDir = linkDirections.empty() ? nullptr : linkDirections.data();
    params.offMeshConUserID = linkIds.empty() ? nullptr : linkIds.data();
    params.offMeshConCount = static_cast<int>(linkRadii.size());
    // Detour takes these three in world units, while the fields of the same names in `cfg` are in
    // cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = x;
    // Detour names the second grid axis y; here it is the world's z.
    params.tileY = z;
    params.tileLayer = 0;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return nullptr;
    }
    return data;
}

// Replaces one grid cell of the mesh. If the new bake yields nothing, the cell stays empty, which
// is how a fully carved tile loses its surface. Needs `mesh` to be set, which its callers check.
void NavMeshSurfaceData::Impl::BuildTile(int x, int z, const std::vector<NavMeshCarve>& carves,
                                         const std::vector<NavMeshLinkInput>& links) {
    // The old tile has to go first, since addTile refuses an occupied cell. For a cell without a
    // tile the reference is 0 and the call changes nothing.
    mesh->removeTile(mesh->getTileRefAt(x, z, 0), nullptr, nullptr);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Rounding leans to the strict side: height and radius go up, climb goes down. With the
    // defaults, 2.0 / 0.1 gives 20 cells of height, 0.4 / 0.1 gives 4 of climb, and 0.5 / 0.2 =
    // 2.5 gives 3 of radius.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(MaxEdgeLength / config.cs);
    config.maxSimplificationError = MaxSimplificationError;
    // Recast wants areas, so the sides are squared: 16 cells as the minimum and 400 as the size
    // below which regions are merged.
    config.minRegionArea = MinRegionSide * MinRegionSide;
    config.mergeRegionArea = MergeRegionSide * MergeRegionSide;
    config.maxVertsPerPoly = MaxVertsPerPoly;
    config.tileSize = settings.tileSize;
    // The tile is baked with a margin of neighbouring ground, so that erosion and regions at its
    // edge see what lies beyond and adjoining tiles line up. By default that is 3 + 3 = 6 cells
    // per side, which makes the field 64 + 12 = 76 cells wide.
    config.borderSize = config.walkableRadius + BorderPaddingCells;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.width;
    config.detailSampleDist = config.cs * DetailSampleDistanceCells;
    config.detailSampleMaxError = config.ch * DetailSampleErrorCells;
    const float tile = TileWorldSize();
    const float border = static_cast<float>(config.borderSize) * config.cs;
    // The bounds are the cell's own square widened by the border. With the defaults and an origin
    // of 0, tile 1 covers 12.8 to 25.6 and is baked from 11.6 to 26.8.
    config.bmin[0] = boundsMin[0] + static_cast<float>(x) * tile - border;
    config.bmin[1] = boundsMin[1];
    config.bmin[2] = boundsMin[2] + static_cast<float>(z) * tile - border;
    config.bmax[0] = boundsMin[0] + static_cast<float>(x + 1) * tile + border;
    config.bmax[1] = boundsMax[1];
    config.bmax[2] = boundsMin[2] + static_cast<float>(z + 1) * tile + border;

    int size = 0;
    unsigned char* data = CreateTileData(x, z, config, carves, links, size);
    if (data == nullptr) {
        return;
    }
    // DT_TILE_FREE_DATA makes the mesh the owner of the data once the tile is added. On failure
    // ownership stays here, hence the dtFree.
    if (dtStatusFailed(mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
    }
}

NavMeshSurfaceData::NavMeshSurfaceData() : _impl(std::make_unique<Impl>()) {}
NavMeshSurfaceData::~NavMeshSurfaceData() = default;

// Drops the old mesh before anything can fail, so after a false return no earlier surface remains.
// The version rises here even for empty input, and once more in RebuildAll when the bake goes
// ahead.
bool NavMeshSurfaceData::Build(const NavMeshBuildSettings& settings, std::vector<float> vertices,
                               std::vector<int> triangles, const std::vector<NavMeshCarve>& carves,
                               const std::vector<NavMeshLinkInput>& links) {
    Impl& impl = *_impl;
    impl.settings = settings;
    impl.vertices = std::move(vertices);
    impl.triangles = std::move(triangles);
    impl.mesh.reset();
    impl.query.reset();
    ++_version;
    if (impl.triangles.empty()) {
        return false;
    }
    // These bounds fix the tile grid until the next Build: the later rebuilds reuse the origin and
    // the tile counts.
    rcCalcBounds(impl.vertices.data(), static_cast<int>(impl.vertices.size() / 3), impl.boundsMin, impl.boundsMax);
    // Room above the highest ground for walkers to stand, and below for carves that reach under it.
    impl.boundsMax[1] += settings.agentHeight;
    impl.boundsMin[1] -= settings.cellHeight;
    const float tile = impl.TileWorldSize();
    // A part of a tile counts as a whole one: an extent of 30 over tiles of 12.8 is 2.34 and gives
    // 3. The minimum of 1 covers geometry with no extent along an axis.
    impl.tilesX = std::max(1, static_cast<int>(std::ceil((impl.boundsMax[0] - impl.boundsMin[0]) / tile)));
    impl.tilesZ = std::max(1, static_cast<int>(std::ceil((impl.boundsMax[2] - impl.boundsMin[2]) / tile)));

    // A 32-bit polygon reference shares its bits between tile, polygon and salt, and Detour's init
    // refuses fewer than 10 for the salt, which leaves 22. A grid of 5 by 3 is 15 tiles, rounded
    // to 16, so 4 bits for tiles and 18 for polygons (262144 per tile). The cap of 14 keeps at
    // least 8 bits for polygons.
    const unsigned int tileBits =
        std::min(Log2(NextPowerOfTwo(static_cast<unsigned int>(impl.tilesX * impl.tilesZ))), 14u);
    dtNavMeshParams params{};
    // The mesh origin must be the same corner that BuildTile measures from, or the tiles would not
    // sit in their grid cells.
    rcVcopy(params.orig, impl.boundsMin);
    params.tileWidth = tile;
    params.tileHeight = tile;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (22 - tileBits);
    impl.mesh.reset(dtAllocNavMesh());
    impl.query.reset(dtAllocNavMeshQuery());
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(&params)) ||
        dtStatusFailed(impl.query->init(impl.mesh.get(), MaxQueryNodes))) {
        impl.mesh.reset();
        impl.query.reset();
        return false;
    }
    impl.filter.setIncludeFlags(WalkableFlag);
    impl.filter.setExcludeFlags(0);
    RebuildAll(carves, links);
    return HasData();
}

// Widens the box by `margin`, turns it into a range of tiles and bakes those. The version rises
// even when the box touches no tile; without a mesh nothing happens.
void NavMeshSurfaceData::RebuildTiles(const Vector3& min, const Vector3& max, const std::vector<NavMeshCarve>& carves,
                                      const std::vector<NavMeshLinkInput>& links) {
    Impl& impl = *_impl;
    if (!impl.mesh) {
        return;
    }
    const float tile = impl.TileWorldSize();
    // A carve grows by the walkers' radius, which may reach into the next tile.
    const float margin = impl.settings.agentRadius + impl.settings.cellSize * BorderPaddingCells;
    const auto first = [&](float value, float origin) {
        return static_cast<int>(std::floor((value - margin - origin) / tile));
    };
    const auto last = [&](float value, float origin) {
        return static_cast<int>(std::floor((value + margin - origin) / tile));
    };
    // Clamped to the grid; a box wholly outside leaves the first index above the last, and the
    // loops don't run. With the defaults the margin is 1.1, so a box from 12.0 to 12.5 spans 10.9
    // to 13.6 from the origin and rebuilds both tile 0 and tile 1.
    const int x0 = std::max(0, first(min.x, impl.boundsMin[0]));
    const int x1 = std::min(impl.tilesX - 1, last(max.x, impl.boundsMin[0]));
    const int z0 = std::max(0, first(min.z, impl.boundsMin[2]));
    const int z1 = std::min(impl.tilesZ - 1, last(max.z, impl.boundsMin[2]));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            impl.BuildTile(x, z, carves, links);
        }
    }
    ++_version;
}

void NavMeshSurfaceData::RebuildAll(const std::vector<NavMeshCarve>& carves,
                                    const std::vector<NavMeshLinkInput>& links) {
    Impl& impl = *_impl;
    if (!impl.mesh) {
        return;
    }
    for (int z = 0; z < impl.tilesZ; ++z) {
        for (int x = 0; x < impl.tilesX; ++x) {
            impl.BuildTile(x, z, carves, links);
        }
    }
    ++_version;
}

// Looks for the first tile with polygons. The mesh has a fixed number of slots, and an unused one
// has a null header, so that must be checked before `polyCount`.
bool NavMeshSurfaceData::HasData() const {
    const dtNavMesh* mesh = _impl->mesh.get();
    if (mesh == nullptr) {
        return false;
    }
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile != nullptr && tile->header != nullptr && tile->header->polyCount > 0) {
            return true;
        }
    }
    return false;
}

std::optional<NavMeshLocation> NavMeshSurfaceData::FindNearest(const Vector3& point, const Vector3& halfExtents) const {
    if (!_impl->query) {
        return std::nullopt;
    }
    float center[3];
    float extents[3];
    float nearest[3];
    ToArray(point, center);
    ToArray(halfExtents, extents);
    dtPolyRef polygon = 0;
    // Detour reports success even when no polygon lies in the box; only the reference of 0 tells,
    // and `nearest` then holds no usable point.
    if (dtStatusFailed(_impl->query->findNearestPoly(center, extents, &_impl->filter, &polygon, nearest)) ||
        polygon == 0) {
        return std::nullopt;
    }
    return NavMeshLocation{FromArray(nearest), polygon};
}

// Works in two stages: findPath gives the corridor of polygons, then findStraightPath pulls it
// tight into corner points. `path` is cleared before anything can fail and assigned only at the
// end; a partial path also returns true, so callers must look at its status.
bool NavMeshSurfaceData::CalculatePath(const Vector3& from, const Vector3& to, const Vector3& halfExtents,
                                       NavMeshPath& path) const {
    path.Clear();
    const std::optional<NavMeshLocation> start = FindNearest(from, halfExtents);
    const std::optional<NavMeshLocation> end = FindNearest(to, halfExtents);
    if (!start || !end) {
        return false;
    }
    dtNavMeshQuery& query = *_impl->query;
    float startPos[3];
    float endPos[3];
    ToArray(start->position, startPos);
    ToArray(end->position, endPos);
    dtPolyRef polygons[MaxPathPolygons];
    int polygonCount = 0;
    const dtStatus status = query.findPath(static_cast<dtPolyRef>(start->polygon), static_cast<dtPolyRef>(end->polygon),
                                           startPos, endPos, &_impl->filter, polygons, &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return false;
    }
    // When the end can't be reached, findPath still succeeds with the corridor that comes nearest
    // to it, so the last polygon is what tells a partial path.
    const bool partial = polygons[polygonCount - 1] != static_cast<dtPolyRef>(end->polygon);
    if (partial) {
        // The walk ends at the reachable spot nearest to the point.
        query.closestPointOnPoly(polygons[polygonCount - 1], endPos, endPos, nullptr);
    }
    float corners[MaxPathPolygons * 3];
    unsigned char flags[MaxPathPolygons];
    dtPolyRef cornerPolygons[MaxPathPolygons];
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(startPos, endPos, polygons, polygonCount, corners, flags, cornerPolygons,
                                              &cornerCount, MaxPathPolygons, 0)) ||
        cornerCount == 0) {
        return false;
    }
    std::vector<Vector3> points;
    // Runs parallel to `points`: true where the corner is the start of an off-mesh link, so that a
    // walker crosses to the next corner over the link and not over ground.
    std::vector<bool> linkStarts;
    for (int i = 0; i < cornerCount; ++i) {
        points.push_back(FromArray(&corners[i * 3]));
        linkStarts.push_back((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0);
    }
    path.Assign(partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete, std::move(points),
                std::move(linkStarts));
    return true;
}

// Returns `start` unchanged when there is no surface, the polygon is stale or the move fails, so a
// caller can take the result as it is.
NavMeshLocation NavMeshSurfaceData::MoveAlongSurface(const NavMeshLocation& start, const Vector3& target) const {
    if (!_impl->query || !IsValid(start.polygon)) {
        return start;
    }
    float from[3];
    float to[3];
    float result[3];
    ToArray(start.position, from);
    ToArray(target, to);
    constexpr int MaxVisited = 16;
    dtPolyRef visited[MaxVisited];
    int visitedCount = 0;
    const dtNavMeshQuery& query = *_impl->query;
    if (dtStatusFailed(query.moveAlongSurface(static_cast<dtPolyRef>(start.polygon), from, to, &_impl->filter, result,
                                              visited, &visitedCount, MaxVisited)) ||
        visitedCount == 0) {
        return start;
    }
    // The visited polygons are listed in order from the start, so the last one is taken as the new
    // location's polygon.
    const dtPolyRef polygon = visited[visitedCount - 1];
    // moveAlongSurface works in the horizontal plane and doesn't fit the height to the ground, so
    // it is read from the polygon's detail mesh. If that fails, the height from the move stays.
    float height = result[1];
    if (dtStatusSucceed(query.getPolyHeight(polygon, result, &height))) {
        result[1] = height;
    }
    return NavMeshLocation{FromArray(result), polygon};
}

// Removing a tile changes its salt, so a reference taken before BuildTile replaced that tile fails
// here, even if the new tile has a polygon at the same index.
bool NavMeshSurfaceData::IsValid(std::uint64_t polygon) const {
    return _impl->mesh && polygon != 0 && _impl->mesh->isValidPolyRef(static_cast<dtPolyRef>(polygon));
}

// Casts a ray over the surface from polygon to polygon, judging walls in the horizontal plane
// only. False also when `from` has a stale polygon.
bool NavMeshSurfaceData::IsVisible(const NavMeshLocation& from, const Vector3& to) const {
    if (!_impl->query || !IsValid(from.polygon)) {
        return false;
    }
    float start[3];
    float end[3];
    ToArray(from.position, start);
    ToArray(to, end);
    float hit = 0.0f;
    float normal[3];
    // Limits only the list of crossed polygons, which isn't used here; a longer ray is still
    // followed to its end.
    constexpr int MaxCrossed = 32;
    dtPolyRef crossed[MaxCrossed];
    int crossedCount = 0;
    const dtStatus status = _impl->query->raycast(static_cast<dtPolyRef>(from.polygon), start, end, &_impl->filter,
                                                  &hit, normal, crossed, &crossedCount, MaxCrossed);
    // Detour sets `hit` to exactly the largest float when the ray reaches its end, and to a
    // fraction of the way when a wall stops it, so the exact comparison is right.
    return dtStatusSucceed(status) && hit == std::numeric_limits<float>::max();
}

namespace {

int TriangulationArea(unsigned char area) {
    if (area == RC_WALKABLE_AREA) {
        return NavMeshTriangulation::WalkableArea;
    }
    return area == RC_NULL_AREA ? NavMeshTriangulation::NotWalkableArea : static_cast<int>(area);
}

// A detail triangle's corner is one of the polygon's own vertices or, past them, one of its detail vertices.
Vector3 DetailCorner(const dtMeshTile& tile, const dtPoly& poly, const dtPolyDetail& detail, unsigned char corner) {
    if (corner < poly.vertCount) {
        return FromArray(&tile.verts[static_cast<std::size_t>(poly.verts[corner]) * 3]);
    }
    // Detail vertices are numbered after the polygon's own: with 5 polygon vertices, corner 7 is
    // the detail vertex at `vertBase` + 2.
    return FromArray(&tile.detailVerts[(static_cast<std::size_t>(detail.vertBase) + corner - poly.vertCount) * 3]);
}

void AppendTile(const dtMeshTile& tile, NavMeshTriangulation& out) {
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const dtPoly& poly = tile.polys[i];
        // Off-mesh links are stored as polygons too but have no entry in `detailMeshes`, so they
        // must be skipped before it is indexed.
        if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
            continue;
        }
        const dtPolyDetail& detail = tile.detailMeshes[i];
        for (int j = 0; j < detail.triCount; ++j) {
            // A detail triangle takes four bytes, three corners and one of edge flags, hence the
            // step of 4 and the loop over 3.
            const unsigned char* triangle = &tile.detailTris[(static_cast<std::size_t>(detail.triBase) + j) * 4];
            for (int k = 0; k < 3; ++k) {
                // Each corner gets a vertex of its own, so the indices just count up (0, 1, 2,
                // then 3, 4, 5) across all tiles. The index must be taken before the vertex is
                // added.
                out.indices.push_back(static_cast<std::uint32_t>(out.vertices.size()));
                out.vertices.push_back(DetailCorner(tile, poly, detail, triangle[k]));
            }
            // One area per triangle, not per corner, so `areas` stays a third as long as
            // `indices`.
            out.areas.push_back(TriangulationArea(poly.getArea()));
        }
    }
}

} // namespace

NavMeshTriangulation NavMeshSurfaceData::Triangulate() const {
    NavMeshTriangulation out;
    const dtNavMesh* mesh = _impl->mesh.get();
    if (mesh == nullptr) {
        return out;
    }
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile != nullptr && tile->header != nullptr) {
            AppendTile(*tile, out);
        }
    }
    return out;
}

} // namespace engine
