/*
 * Builds the primitive meshes and keeps a mesh's derived data in step with its arrays. A builder
 * appends faces with AddFace or turns a profile with Lathe, then hands the mesh to Finish, which
 * fixes the winding of convex shapes, computes the bounds and thereby takes a new version. Caches
 * compare that version to notice an edit, so code that writes the arrays directly has to end in a
 * call that reaches MarkChanged.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/mathf.h"

namespace engine {
namespace {

// Adds a quad seen from its front with 'right' and 'up' as the viewer sees them.
void AddFace(Mesh& m, Vector3 center, Vector3 normal, Vector3 up, float halfWidth, float halfHeight) {
    // For normal (0, 0, -1) and up (0, 1, 0) this gives (1, 0, 0). Both inputs must be unit length
    // and perpendicular, or the quad comes out skewed or the wrong size. The corners go in as top
    // left, top right, bottom right, bottom left, which is clockwise from the front.
    Vector3 right = Vector3::Cross(normal, up);
    int first = static_cast<int>(m.vertices.size());
    Vector3 u = right * halfWidth, v = up * halfHeight;
    m.vertices.insert(m.vertices.end(), {center - u + v, center + u + v, center + u - v, center - u - v});
    m.uv.insert(m.uv.end(), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    m.normals.insert(m.normals.end(), 4, normal);
    m.triangles.insert(m.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

struct ProfilePoint {
    float radius, y;
    Vector3 normal;  // in the xy half-plane; turned with the point
};

// Turns a profile about y into rings joined by quads; the seam is doubled so uv wraps cleanly.
void Lathe(Mesh& m, const std::vector<ProfilePoint>& profile, int segments) {
    // Indices are offset by the vertices already there, so several lathes can build one mesh. The
    // profile needs at least two points and 'segments' at least 1, because both counts are divided
    // by below.
    int first = static_cast<int>(m.vertices.size());
    for (std::size_t r = 0; r < profile.size(); ++r) {
        const ProfilePoint& p = profile[r];
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            float c = std::cos(a), sn = std::sin(a);
            m.vertices.push_back({p.radius * c, p.y, p.radius * sn});
            m.normals.push_back(Vector3{p.normal.x * c, p.normal.y, p.normal.x * sn}.Normalized());
            m.uv.push_back({static_cast<float>(s) / static_cast<float>(segments),
                            1.0f - static_cast<float>(r) / static_cast<float>(profile.size() - 1)});
        }
    }
    // The doubled seam makes a ring one vertex longer than its segments: with 24 segments, vertex
    // 3 of ring 2 is first + 2 * 25 + 3.
    const int row = segments + 1;
    for (int r = 0; r + 1 < static_cast<int>(profile.size()); ++r) {
        for (int s = 0; s < segments; ++s) {
            // a and b lie on ring r, d and c beside them on ring r + 1.
            int a = first + r * row + s, b = a + 1, c = a + row + 1, d = a + row;
            // A ring of radius 0 (a pole, a cap's centre) gives one triangle per quad, not two.
            if (profile[static_cast<std::size_t>(r)].radius > 0) m.triangles.insert(m.triangles.end(), {a, b, c});
            if (profile[static_cast<std::size_t>(r) + 1].radius > 0) m.triangles.insert(m.triangles.end(), {a, c, d});
        }
    }
}

// Closed convex shapes around the origin: every front faces away from the centre.
void OrientOutward(Mesh& m) {
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        Vector3 a = m.vertices[static_cast<std::size_t>(m.triangles[t])];
        Vector3 b = m.vertices[static_cast<std::size_t>(m.triangles[t + 1])];
        Vector3 c = m.vertices[static_cast<std::size_t>(m.triangles[t + 2])];
        // The cross product points to the triangle's front and a + b + c is three times its
        // centroid, so a negative dot product means the front looks at the origin. Swapping two
        // indices turns it round without touching vertices or normals.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c) < 0) std::swap(m.triangles[t + 1], m.triangles[t + 2]);
    }
}

// Plane and Quad pass false: they lie in a plane through the origin, where OrientOutward's dot
// product is 0 and cannot choose a side, so their builders must wind the triangles correctly
// themselves.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m, bool convex) {
    if (convex) OrientOutward(*m);
    m->RecalculateBounds();
    return m;
}

// A hemisphere's profile from the pole to the equator, around a centre at height 'cy'.
void AddCap(std::vector<ProfilePoint>& profile, float radius, float cy, bool top, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // The top cap runs from pole to equator and the bottom one from equator to pole, so a top
        // cap followed by a bottom cap forms one profile going down. With radius 0.5 and 8 steps,
        // i = 4 gives 45 degrees: radius 0.354, and 0.354 above or below 'cy'.
        float theta = (top ? t : 1 - t) * Mathf::PI * 0.5f;  // from the pole
        float ny = std::cos(theta) * (top ? 1.0f : -1.0f), nr = std::sin(theta);
        profile.push_back({radius * nr, cy + radius * ny, {nr, ny, 0}});
    }
}
}  // namespace

// Versions are unique across meshes, so a cache keyed by (mesh, version) never mistakes a new mesh
// at a reused address for an old one.
std::uint64_t Mesh::NextVersion() {
    // Atomic, so meshes made on different threads still get different numbers.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Mesh::MarkChanged() { version_ = NextVersion(); }

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
    } else {
        // Starting from a real vertex rather than zero keeps the box from stretching to the origin
        // when the mesh lies away from it.
        Vector3 lo = vertices.front(), hi = vertices.front();
        for (const Vector3& v : vertices) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        bounds.SetMinMax(lo, hi);
    }
    MarkChanged();
}

// Overwrites existing normals. Smoothing happens only across shared indices: two vertices at the
// same position keep separate normals, which leaves a hard edge between their faces.
void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        auto ia = static_cast<std::size_t>(triangles[t]), ib = static_cast<std::size_t>(triangles[t + 1]),
             ic = static_cast<std::size_t>(triangles[t + 2]);
        // A negative index becomes a huge unsigned value, so this one test skips indices out of
        // range at either end.
        if (ia >= vertices.size() || ib >= vertices.size() || ic >= vertices.size()) continue;
        // Left unnormalized on purpose: its length is twice the triangle's area, which gives the
        // larger triangles more weight in the sum.
        Vector3 n = Vector3::Cross(vertices[ib] - vertices[ia], vertices[ic] - vertices[ia]);
        normals[ia] += n;
        normals[ib] += n;
        normals[ic] += n;
    }
    for (Vector3& n : normals) n = n.Normalized();
    MarkChanged();
}

// The name stays; the version moves on, so caches see the emptied mesh as changed.
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    bounds = Bounds();
    MarkChanged();
}

// Stops at the first problem, so one call logs at most one reason. An empty mesh passes.
bool Mesh::IsValid() const {
    auto fail = [&](const std::string& why) {
        Log::Error("mesh \"" + name + "\": " + why);
        return false;
    };
    if (triangles.size() % 3 != 0) return fail("the index count " + std::to_string(triangles.size()) + " is not a multiple of 3");
    for (int i : triangles)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
            return fail("index " + std::to_string(i) + " is outside its " + std::to_string(vertices.size()) + " vertices");
    auto matches = [&](std::size_t n) { return n == 0 || n == vertices.size(); };
    if (!matches(normals.size())) return fail("normals and vertices differ in number");
    if (!matches(uv.size())) return fail("uv and vertices differ in number");
    if (!matches(colors.size())) return fail("colours and vertices differ in number");
    return true;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    // The top and bottom faces take forward as their 'up', since crossing the y axis with itself
    // would give a zero 'right' and a collapsed face. Each face has its own four vertices, 24 in
    // all, so normals stay flat and each face carries the full uv square.
    const Vector3 up = Vector3::Up(), fwd = Vector3::Forward();
    for (Vector3 n : {Vector3::Forward(), -Vector3::Forward(), Vector3::Right(), -Vector3::Right()})
        AddFace(*m, n * 0.5f, n, up, 0.5f, 0.5f);
    AddFace(*m, up * 0.5f, up, fwd, 0.5f, 0.5f);
    AddFace(*m, -up * 0.5f, -up, fwd, 0.5f, 0.5f);
    return Finish(m, true);
}

std::shared_ptr<Mesh> Mesh::Plane() {
    auto m = std::make_shared<Mesh>();
    m->name = "Plane";
    constexpr int kCells = 10;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            // 11 x 11 vertices from -5 to 5 for the 10 x 10 cells.
            m->vertices.push_back({static_cast<float>(i) - 5.0f, 0, static_cast<float>(j) - 5.0f});
            m->normals.push_back(Vector3::Up());
            m->uv.push_back({static_cast<float>(i) / kCells, static_cast<float>(j) / kCells});
        }
    }
    // Seen from above, +x is right and +z is up.
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            // The first cell has bl 0, br 1, tl 11, tr 12 and yields triangles 11, 12, 1 and 11,
            // 1, 0, clockwise from above.
            int bl = j * (kCells + 1) + i, br = bl + 1, tl = bl + kCells + 1, tr = tl + 1;
            m->triangles.insert(m->triangles.end(), {tl, tr, br, tl, br, bl});
        }
    }
    return Finish(m, false);
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    AddFace(*m, Vector3::Zero(), -Vector3::Forward(), Vector3::Up(), 0.5f, 0.5f);
    return Finish(m, false);
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    auto m = std::make_shared<Mesh>();
    m->name = "Sphere";
    std::vector<ProfilePoint> profile;
    AddCap(profile, 0.5f, 0, true, 8);
    profile.pop_back();  // the equator comes again from the lower cap
    AddCap(profile, 0.5f, 0, false, 8);
    // 8 + 9 profile points make 17 rings of 25 vertices. Keeping both equators would add a band of
    // triangles without area.
    Lathe(*m, profile, 24);
    return Finish(m, true);
}

std::shared_ptr<Mesh> Mesh::Cylinder() {
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    const Vector3 out{1, 0, 0};
    // Side and caps are separate lathes, so each rim exists twice, once with normals pointing out
    // and once along y, and shades as a sharp edge.
    Lathe(*m, {{0.5f, 1, out}, {0.5f, -1, out}}, 24);
    Lathe(*m, {{0, 1, Vector3::Up()}, {0.5f, 1, Vector3::Up()}}, 24);
    Lathe(*m, {{0.5f, -1, -Vector3::Up()}, {0, -1, -Vector3::Up()}}, 24);
    return Finish(m, true);
}

std::shared_ptr<Mesh> Mesh::Capsule() {
    auto m = std::make_shared<Mesh>();
    m->name = "Capsule";
    std::vector<ProfilePoint> profile;
    AddCap(profile, 0.5f, 0.5f, true, 6);
    // Both equators stay here, unlike in Sphere: they lie at y 0.5 and -0.5, and the band Lathe
    // puts between them is the straight side.
    AddCap(profile, 0.5f, -0.5f, false, 6);
    Lathe(*m, profile, 24);
    return Finish(m, true);
}

}  // namespace engine
