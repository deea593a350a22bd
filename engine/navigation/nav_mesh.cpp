/*
 * Builds a walkable mesh from triangles with Recast and answers nearest-point and path queries on
 * it through Detour. Build checks the settings, gathers the sources into one triangle list, turns
 * that into a single tile and then stores mesh and query together in one static state. The queries
 * read that state and return false while nothing is built. Clear empties it, and it runs at the
 * start of each Build and at engine shutdown, so a failed Build leaves no mesh, not even the
 * previous one.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/runtime/engine_loop.h"

namespace engine {

namespace {

// BuildTile puts this flag on walkable polygons and Build makes the query filter ask for it; if
// the two differed, no polygon would ever be found.
constexpr unsigned short kWalkableFlag = 1;
// Caps both the polygons of a path and its corners. CalculatePath keeps both buffers on the stack,
// the corners alone taking 512 * 3 floats, or 6 KB.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxQueryNodes = 4096;

// Recast and Detour objects must go back through their own free functions, not delete. The
// overloads let one deleter serve all the types, so the early returns in BuildTile release
// whatever was made so far.
struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
    void operator()(rcCompactHeightfield* h) const { rcFreeCompactHeightfield(h); }
    void operator()(rcContourSet* c) const { rcFreeContourSet(c); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* d) const { rcFreePolyMeshDetail(d); }
};
template <typename T>
using Owned = std::unique_ptr<T, NavMeshDeleter>;

struct State {
    Owned<dtNavMesh> mesh;
    // Holds a plain pointer to the mesh. Being declared after it, the query is destroyed first.
    Owned<dtNavMeshQuery> query;
    dtQueryFilter filter;
    int generation = 0;
};

State& Current() {
    static State state;
    return state;
}

// The variable exists for its initialiser, which registers the hook before main starts using the
// engine. The mesh is then released at engine shutdown instead of waiting for static destruction.
[[maybe_unused]] const int kShutdownHook = EngineLoop::AddHook(
    EngineLoop::HookPoint::Shutdown, [](const EngineLoop::HookContext&) { NavMesh::Clear(); });

// Recast reports its own failures through the context; they go to the engine log.
class LogContext : public rcContext {
public:
    LogContext() : rcContext(true) { enableTimer(false); }

protected:
    // Only errors are passed on; Recast's warnings and progress messages are dropped.
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Error(std::string("navmesh: ") + msg);
    }
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Fail(const std::string& reason) {
    Log::Error("navmesh build failed: " + reason);
    return false;
}

// The null result converts to an empty Owned, so BuildTile can log and leave in one statement.
std::nullptr_t NoTile(const std::string& reason) {
    Fail(reason);
    return nullptr;
}

// All sources joined: three floats per vertex, and three vertex indices per triangle.
struct Soup {
    std::vector<float> vertices;
    std::vector<int> triangles;
};

// Drops triangles with an index out of range or a corner that is not a number, each source
// counted once in the log.
Soup Gather(const std::vector<NavMeshSourceMesh>& sources) {
    Soup soup;
    for (std::size_t s = 0; s < sources.size(); ++s) {
        const NavMeshSourceMesh& src = sources[s];
        // Taken before this source's vertices are added, as its indices start at 0 again. After a
        // first source with 4 vertices, the second one's triangle 0, 1, 2 becomes 4, 5, 6.
        const int base = static_cast<int>(soup.vertices.size() / 3);
        const int count = static_cast<int>(src.vertices.size());
        for (Vector3 v : src.vertices) soup.vertices.insert(soup.vertices.end(), {v.x, v.y, v.z});
        // Indices left over after the last full triangle are ignored but still reported: 7 indices
        // give two triangles and a warning.
        bool dropped = src.triangles.size() % 3 != 0;
        for (std::size_t t = 0; t + 2 < src.triangles.size(); t += 3) {
            const int* tri = &src.triangles[t];
            bool ok = true;
            // The range tests come before the vertex is looked up, and && stops at the first
            // failure, so a bad index is never used.
            for (int k = 0; k < 3; ++k)
                ok = ok && tri[k] >= 0 && tri[k] < count && Finite(src.vertices[static_cast<std::size_t>(tri[k])]);
            if (!ok) {
                dropped = true;
                continue;
            }
            soup.triangles.insert(soup.triangles.end(), {base + tri[0], base + tri[1], base + tri[2]});
        }
        if (dropped) Log::Warning("navmesh: source " + std::to_string(s) + " has broken triangles, left out");
    }
    return soup;
}

// Writes 'reason' only on failure. The finite tests matter because NaN compares false with
// everything and would pass a plain "below 0" check, and BuildTile divides by both cell sizes.
bool ValidSettings(const NavMeshBuildSettings& s, std::string* reason) {
    auto positive = [](float f) { return std::isfinite(f) && f > 0; };
    if (!positive(s.cellSize) || !positive(s.cellHeight)) *reason = "cell size and height must be above 0";
    else if (!positive(s.agentHeight)) *reason = "agent height must be above 0";
    else if (!std::isfinite(s.agentRadius) || s.agentRadius < 0) *reason = "agent radius must not be negative";
    else if (!std::isfinite(s.agentMaxClimb) || s.agentMaxClimb < 0) *reason = "agent climb must not be negative";
    else if (!std::isfinite(s.agentMaxSlope) || s.agentMaxSlope < 0 || s.agentMaxSlope > 90)
        *reason = "agent slope must be 0 to 90 degrees";
    else return true;
    return false;
}

// Recast's voxel pipeline from triangles to a Detour tile; null with the reason logged.
Owned<dtNavMesh> BuildTile(const Soup& soup, const NavMeshBuildSettings& s) {
    LogContext ctx;
    const int nverts = static_cast<int>(soup.vertices.size() / 3);
    const int ntris = static_cast<int>(soup.triangles.size() / 3);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Sizes become whole cells, rounded to the strict side: height and radius up, climb down. With
    // cells of 0.25, a height of 1.8 (7.2) becomes 8, a climb of 0.4 (1.6) becomes 1 and a radius
    // of 0.3 (1.2) becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Twelve world units expressed in cells: 48 for a cell size of 0.25.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Both areas count cells. Isolated regions under 64 cells are dropped, and regions under 400
    // are merged into a neighbour where possible. With cells of 0.25, 64 cells are a patch of 2 by
    // 2 units, so changing the cell size also changes which small islands survive.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour refuses a tile whose polygons may have more corners than this.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(soup.vertices.data(), nverts, cfg.bmin, cfg.bmax);
    // Room above the highest surface for the agent's height.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // The grid size is rounded to the nearest cell, so an extent below half a cell gives 0, for
    // example a lone wall standing along one axis.
    if (cfg.width <= 0 || cfg.height <= 0) return NoTile("the triangles cover no area");
    // Multiplied as long long because the product of two ints could overflow. The limit is
    // 67,108,864 cells, the size of an 8192 x 8192 grid.
    if (static_cast<long long>(cfg.width) * cfg.height > 64LL * 1024 * 1024)
        return NoTile("grid of " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
                      " cells is too large; use a larger cell size");

    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return NoTile("out of memory for the heightfield");
    // Zero is Recast's unwalkable area; the next call marks only the triangles within the slope
    // limit, and steeper ones still go into the grid as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.vertices.data(), nverts, soup.triangles.data(), ntris,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, soup.vertices.data(), nverts, soup.triangles.data(), areas.data(), ntris, *solid,
                              cfg.walkableClimb))
        return NoTile("rasterising the triangles");
    // These work on the solid heightfield, so they must run before the compact one is made from
    // it. The first makes low steps such as kerbs walkable, and the other two then take away
    // ledges and places without headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return NoTile("building the compact heightfield");
    // The compact heightfield replaces it; freeing it now keeps peak memory down on large grids.
    solid.reset();
    // Moves the walkable edge in by the agent's radius, so paths can treat the agent as a point.
    // It has to come before the regions, which are grown from what is left, and they in turn need
    // the distance field.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return NoTile("eroding by the agent radius");
    if (!rcBuildDistanceField(&ctx, *chf)) return NoTile("building the distance field");
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return NoTile("building regions");

    Owned<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return NoTile("building contours");
    // Recast does not treat an empty result as an error, so a level without usable ground is
    // caught here.
    if (cset->nconts == 0) return NoTile("no walkable surface (too steep, too narrow for the agent or too low)");
    Owned<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return NoTile("building polygons");
    Owned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return NoTile("building the detail mesh");
    if (pmesh->npolys == 0) return NoTile("no walkable polygons");
    // Polygons store 16-bit vertex indices, with 0xffff reserved for "no vertex".
    if (pmesh->nverts >= 0xffff) return NoTile("too many vertices for one tile; use a larger cell size");
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // The pointers are borrowed from pmesh and dmesh, which must live until dtCreateNavMeshData
    // has copied them into its own block.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return NoTile("making the Detour tile");
    Owned<dtNavMesh> mesh(dtAllocNavMesh());
    if (!mesh) {
        // No mesh has taken over the block yet, so it must be freed by hand here.
        dtFree(data);
        return NoTile("out of memory for the navmesh");
    }
    // With DT_TILE_FREE_DATA the mesh owns 'data' even when init fails.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) return NoTile("initialising the navmesh");
    return mesh;
}

// Finds the polygon nearest to p within a box reaching 'extents' to each side, and the closest
// point on it. Detour reports success even when the box holds no polygon, so a zero reference has
// to be checked as well.
bool Nearest(const State& st, Vector3 p, Vector3 extents, dtPolyRef* ref, Vector3* point) {
    if (!st.query || !Finite(p)) return false;
    const float center[3] = {p.x, p.y, p.z};
    const float half[3] = {extents.x, extents.y, extents.z};
    float nearest[3];
    *ref = 0;
    if (dtStatusFailed(st.query->findNearestPoly(center, half, &st.filter, ref, nearest)) || *ref == 0) return false;
    *point = {nearest[0], nearest[1], nearest[2]};
    return true;
}

}  // namespace

bool NavMesh::Build(const std::vector<NavMeshSourceMesh>& sources, const NavMeshBuildSettings& settings) {
    Clear();
    std::string reason;
    if (!ValidSettings(settings, &reason)) return Fail(reason);
    Soup soup = Gather(sources);
    if (soup.triangles.empty()) return Fail("no triangles to build from");
    Owned<dtNavMesh> mesh = BuildTile(soup, settings);
    if (!mesh) return false;
    Owned<dtNavMeshQuery> query(dtAllocNavMeshQuery());
    // The query stores the mesh's address, which stays the same when ownership moves into the
    // state below. On failure both locals are freed and the state stays empty.
    if (!query || dtStatusFailed(query->init(mesh.get(), kMaxQueryNodes))) return Fail("initialising the query");
    State& st = Current();
    st.mesh = std::move(mesh);
    st.query = std::move(query);
    st.filter.setIncludeFlags(kWalkableFlag);
    st.filter.setExcludeFlags(0);
    return true;
}

// The query is stored last, after every step that can fail, so it stands for the mesh as well.
bool NavMesh::IsBuilt() { return Current().query != nullptr; }

void NavMesh::Clear() {
    State& st = Current();
    // The query goes first because it points into the mesh.
    st.query.reset();
    st.mesh.reset();
    // Goes up on every Clear, and so on every Build, even a failed one. A caller that remembers
    // the number can tell that its paths belong to an older mesh.
    ++st.generation;
}

int NavMesh::generation() { return Current().generation; }

bool NavMesh::SamplePosition(Vector3 p, float maxDistance, Vector3* hit) {
    if (!std::isfinite(maxDistance) || maxDistance <= 0) return false;
    dtPolyRef ref;
    Vector3 nearest;
    if (!Nearest(Current(), p, {maxDistance, maxDistance, maxDistance}, &ref, &nearest)) return false;
    // The search box reaches further at its corners than maxDistance: with 2, a point 1.9 away on
    // both x and z lies in the box but is about 2.69 away, and is refused.
    if (Vector3::Distance(p, nearest) > maxDistance) return false;
    if (hit) *hit = nearest;
    return true;
}

// Unlike SamplePosition, accepts whatever the fixed search box finds, with no distance check
// afterwards.
bool NavMesh::IsNear(Vector3 p, Vector3* nearest) {
    dtPolyRef ref;
    Vector3 point;
    if (!Nearest(Current(), p, kSearchExtents, &ref, &point)) return false;
    if (nearest) *nearest = point;
    return true;
}

// Both ends are first moved onto the mesh, so the corners start at the snapped point rather than
// at 'from'. A goal that cannot be reached still returns true, with a path to the closest place
// found; compare the last corner with 'to' to tell. On false the list is left empty, and 'corners'
// may be null to ask only whether there is a path.
bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>* corners) {
    if (corners) corners->clear();
    const State& st = Current();
    dtPolyRef startRef, endRef;
    Vector3 start, end;
    if (!Nearest(st, from, kSearchExtents, &startRef, &start) || !Nearest(st, to, kSearchExtents, &endRef, &end))
        return false;
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const float s[3] = {start.x, start.y, start.z};
    // Not const, because a partial path moves the end point onto its last polygon before the
    // corners are worked out.
    float e[3] = {end.x, end.y, end.z};
    if (dtStatusFailed(st.query->findPath(startRef, endRef, s, e, &st.filter, polys, &npolys, kMaxPathPolys)) ||
        npolys == 0)
        return false;
    // A partial path ends on the reachable polygon nearest the goal.
    if (polys[npolys - 1] != endRef) st.query->closestPointOnPoly(polys[npolys - 1], e, e, nullptr);
    float straight[kMaxPathPolys * 3];
    int nstraight = 0;
    // Pulls the polygon chain tight into the corners where the path turns, with both end points
    // included.
    if (dtStatusFailed(st.query->findStraightPath(s, e, polys, npolys, straight, nullptr, nullptr, &nstraight,
                                                  kMaxPathPolys)) ||
        nstraight == 0)
        return false;
    if (corners)
        for (int i = 0; i < nstraight; ++i) corners->push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return true;
}

}  // namespace engine
