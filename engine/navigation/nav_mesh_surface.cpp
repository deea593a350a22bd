/*
 * Gathers triangles from an object tree's colliders and has the level's one navigation mesh built
 * from them. BuildNavMesh runs the whole path: CollectSources filters the colliders, ToWorld turns
 * each accepted one into its own world-space source mesh, and the list goes to NavMesh::Build with
 * the surface's agent settings. Winding decides which side counts as walkable, so the box table
 * and the mirror check both exist to keep corners clockwise. Nothing is kept between builds except
 * the constant box table.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"

ENGINE_REGISTER_COMPONENT(engine::NavMeshSurface, "NavMeshSurface", engine::Component,
                          ENGINE_METHOD(engine::NavMeshSurface, BuildNavMesh))

namespace engine {

namespace {

// Corner i of a unit box has x, y, z set by bits 0, 1 and 2.
Vector3 UnitCorner(int i) { return {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f}; }

// The unit box's 12 triangles, each turned so its corners run clockwise seen from outside.
const std::array<int, 36>& BoxTriangles() {
    static const std::array<int, 36> triangles = [] {
        std::array<int, 36> out{};
        std::size_t n = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // The bits of the two axes that span the face, and of the axis it faces along. For
            // axis 1, a = 4, b = 1 and side = 2, so the positive face is the ring 2, 6, 7, 3.
            const int a = 1 << ((axis + 1) % 3), b = 1 << ((axis + 2) % 3), side = 1 << axis;
            for (int positive = 0; positive < 2; ++positive) {
                const int base = positive ? side : 0;
                const int quad[4] = {base, base | a, base | a | b, base | b};
                for (const auto& tri : {std::array<int, 3>{quad[0], quad[1], quad[2]}, {quad[0], quad[2], quad[3]}}) {
                    Vector3 v0 = UnitCorner(tri[0]), v1 = UnitCorner(tri[1]), v2 = UnitCorner(tri[2]);
                    Vector3 normal = Vector3::Cross(v1 - v0, v2 - v0);
                    // The box is centred on the origin, so the corner sum points out through the
                    // face. On +x, triangle 1, 3, 7 has normal (1, 0, 0) and dot 1.5 and is kept;
                    // on -x, triangle 0, 2, 6 gives -1.5 and becomes 0, 6, 2.
                    bool outward = Vector3::Dot(normal, v0 + v1 + v2) > 0;
                    out[n++] = tri[0];
                    out[n++] = outward ? tri[1] : tri[2];
                    out[n++] = outward ? tri[2] : tri[1];
                }
            }
        }
        return out;
    }();
    return triangles;
}

// A mirroring transform turns every triangle over; its corners are swapped back.
bool Mirrors(const Transform& t) {
    Vector3 o = t.TransformPoint(Vector3::Zero());
    Vector3 x = t.TransformPoint(Vector3::Right()) - o, y = t.TransformPoint(Vector3::Up()) - o,
            z = t.TransformPoint(Vector3::Forward()) - o;
    // The sign of the triple product tells handedness: scale (-1, 1, 1) gives -1, while (-1, -1,
    // 1) gives +1, a mere half turn. An axis scaled to zero gives 0 and counts as not mirrored.
    return Vector3::Dot(Vector3::Cross(x, y), z) < 0;
}

NavMeshSourceMesh ToWorld(const Transform& t, const std::vector<Vector3>& local, const int* triangles,
                          std::size_t indexCount) {
    NavMeshSourceMesh out;
    out.vertices.reserve(local.size());
    for (Vector3 v : local) out.vertices.push_back(t.TransformPoint(v));
    // Indices left over after the last whole triangle are dropped: 38 become 36.
    out.triangles.assign(triangles, triangles + indexCount - indexCount % 3);
    if (Mirrors(t))
        for (std::size_t i = 0; i + 2 < out.triangles.size(); i += 3) std::swap(out.triangles[i + 1], out.triangles[i + 2]);
    return out;
}

}  // namespace

std::vector<NavMeshSourceMesh> NavMeshSurface::CollectSources() const {
    std::vector<NavMeshSourceMesh> sources;
    if (!gameObject()) return sources;
    auto matches = [&](const Collider& c) {
        const GameObject* g = c.gameObject();
        return c.enabled() && !c.isTrigger() && layerMask.Contains(g->layer()) && g->name().starts_with(namePrefix);
    };
    for (BoxCollider* box : gameObject()->GetComponentsInChildren<BoxCollider>()) {
        if (!matches(*box)) continue;
        std::vector<Vector3> corners;
        // Corners must be pushed in bit order, since BoxTriangles indexes them by it. With centre
        // (0, 1, 0) and size (2, 1, 4), corner 7 is (1, 1.5, 2).
        for (int i = 0; i < 8; ++i) corners.push_back(box->center() + Vector3::Scale(UnitCorner(i), box->size()));
        const auto& tris = BoxTriangles();
        sources.push_back(ToWorld(*box->transform(), corners, tris.data(), tris.size()));
    }
    for (MeshCollider* meshCollider : gameObject()->GetComponentsInChildren<MeshCollider>()) {
        if (!matches(*meshCollider)) continue;
        const auto& mesh = meshCollider->sharedMesh();
        if (!mesh || mesh->triangles.empty()) continue;
        sources.push_back(
            ToWorld(*meshCollider->transform(), mesh->vertices, mesh->triangles.data(), mesh->triangles.size()));
    }
    return sources;
}

void NavMeshSurface::BuildNavMesh() {
    std::vector<NavMeshSourceMesh> sources = CollectSources();
    const std::string who = "NavMeshSurface on '" + (gameObject() ? gameObject()->name() : std::string()) + "'";
    if (sources.empty()) {
        Log::Error(who + ": no solid box or mesh collider in its tree matches layer mask " +
                   std::to_string(static_cast<int>(layerMask.value)) + " and name prefix '" + namePrefix +
                   "'; no navmesh built");
        // The previous mesh goes here too, just as after a failed Build, so agents never follow a
        // mesh that no longer fits the level.
        NavMesh::Clear();
        return;
    }
    NavMeshBuildSettings settings;
    settings.agentRadius = agentRadius;
    settings.agentHeight = agentHeight;
    settings.agentMaxClimb = agentMaxClimb;
    settings.agentMaxSlope = agentMaxSlope;
    settings.cellSize = cellSize;
    // Half the cell size, capped at 0.2: 0.3 gives 0.15, 0.75 gives 0.2. A size of zero or less
    // keeps 0.2 here and is left for Build to judge.
    settings.cellHeight = cellSize > 0 ? std::min(0.2f, cellSize * 0.5f) : 0.2f;
    if (!NavMesh::Build(sources, settings)) Log::Error(who + ": navmesh build failed");
}

// The cell height is not among the fields, because BuildNavMesh derives it from cellSize.
void NavMeshSurface::VisitFields(FieldVisitor& v) {
    v.Field("layerMask", layerMask);
    v.Field("namePrefix", namePrefix);
    v.Field("agentRadius", agentRadius);
    v.Field("agentHeight", agentHeight);
    v.Field("agentMaxClimb", agentMaxClimb);
    v.Field("agentMaxSlope", agentMaxSlope);
    v.Field("cellSize", cellSize);
}

}  // namespace engine
