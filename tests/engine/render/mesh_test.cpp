/*
 * Checks the built-in shapes, the data a mesh derives from its arrays, and the reading of OBJ text
 * and files. FaceNormal ties the shape and OBJ tests to one winding rule: a triangle's front is
 * the side its cross product points to. One parameterised body runs over the six shapes, while the
 * later tests build small meshes by hand and compare exact results. The tests that provoke errors
 * silence the log's stderr echo, read the messages through LogCapture and switch the echo back on
 * at their end.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/log.h"
#include "engine/scene/temp_assets.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using testing_support::ExpectNear;

// `t` is the position of the triangle's first index, not the triangle's number, so callers step it
// by 3. The result is not normalised: its length is twice the triangle's area. For corners
// (-1,1,0), (1,1,0), (1,-1,0) the edges are (2,0,0) and (2,-2,0), and the cross product is
// (0,0,-4), towards -z.
Vector3 FaceNormal(const Mesh& m, std::size_t t) {
    Vector3 a = m.vertices[static_cast<std::size_t>(m.triangles[t])];
    Vector3 b = m.vertices[static_cast<std::size_t>(m.triangles[t + 1])];
    Vector3 c = m.vertices[static_cast<std::size_t>(m.triangles[t + 2])];
    return Vector3::Cross(b - a, c - a);
}

// Holds a factory rather than a mesh, so the shape is built inside the running test. `facing` is
// read only when `closed` is false.
struct PrimitiveCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
    bool closed;           // fronts face away from the centre
    Vector3 facing;        // for open ones: where every front faces
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PrimitiveCase. Failures then print the shape's name.
void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasItsSizeValidArraysAndFrontsFacingOut) {
    const PrimitiveCase& c = GetParam();
    auto mesh = c.make();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name, c.name);
    EXPECT_TRUE(mesh->IsValid());
    ASSERT_FALSE(mesh->triangles.empty());
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
    EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
    ExpectNear(mesh->bounds.center, {0, 0, 0});
    ExpectNear(mesh->bounds.size(), c.size);

    for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
        Vector3 n = FaceNormal(*mesh, t);
        // A zero-area triangle has a zero normal, and the facing checks below would then say
        // nothing useful about it.
        ASSERT_GT(n.Magnitude(), 1e-7f) << c.name << " triangle " << t / 3 << " is degenerate";
        Vector3 a = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t])];
        // For a convex shape around the origin, a corner's position serves as the outward
        // direction. The dot product with the face normal is the same for any point of the
        // triangle's plane, so one corner is enough. A flat shape lies in a plane through the
        // origin, where that product is 0, so it needs the explicit direction.
        Vector3 outward = c.closed ? a : c.facing;
        EXPECT_GT(Vector3::Dot(n, outward), 0) << c.name << " triangle " << t / 3 << " faces inward";
        // Vertex normals agree with the side the triangle faces, so lighting and culling match.
        Vector3 vn = mesh->normals[static_cast<std::size_t>(mesh->triangles[t])];
        EXPECT_GT(Vector3::Dot(n, vn), 0) << c.name << " triangle " << t / 3;
        EXPECT_NEAR(vn.Magnitude(), 1, 1e-4f);
    }
}

// The lambda at the end turns the shape's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(PrimitiveCase{"Cube", Mesh::Cube, {1, 1, 1}, true, {}},
                      PrimitiveCase{"Sphere", Mesh::Sphere, {1, 1, 1}, true, {}},
                      PrimitiveCase{"Cylinder", Mesh::Cylinder, {1, 2, 1}, true, {}},
                      PrimitiveCase{"Capsule", Mesh::Capsule, {1, 2, 1}, true, {}},
                      PrimitiveCase{"Plane", Mesh::Plane, {10, 0, 10}, false, {0, 1, 0}},
                      PrimitiveCase{"Quad", Mesh::Quad, {1, 1, 0}, false, {0, 0, -1}}),
    [](const auto& p) { return std::string(p.param.name); });

// (9,9,9) lies far outside the unit cube, so the two corners can match only if both pointers share
// one vertex array.
TEST(MeshTest, PrimitivesAreFreshMeshesSoEditsStayLocal) {
    auto a = Mesh::Cube(), b = Mesh::Cube();
    a->vertices[0] = {9, 9, 9};
    EXPECT_NE(b->vertices[0], a->vertices[0]);
}

// The box is taken per axis: x over 1, -1, 3 gives -1 to 3, so its corners need not be vertices.
// After Clear the box is zero without another RecalculateBounds.
TEST(MeshTest, BoundsFollowTheVerticesAndEmptyMeshesHaveNone) {
    Mesh m;
    m.vertices = {{1, 2, 3}, {-1, 0, 5}, {3, 4, 3}};
    m.RecalculateBounds();
    ExpectNear(m.bounds.min(), {-1, 0, 3});
    ExpectNear(m.bounds.max(), {3, 4, 5});
    m.Clear();
    ExpectNear(m.bounds.size(), {0, 0, 0});
    EXPECT_TRUE(m.vertices.empty() && m.triangles.empty());
}

// Versions are compared for inequality only, so nothing here depends on their order or step.
// Recalculating the bounds counts as a change too.
TEST(MeshTest, EveryChangeGivesAVersionNoOtherMeshHas) {
    Mesh a, b;
    auto before = a.version();
    a.MarkChanged();
    EXPECT_NE(a.version(), before);
    EXPECT_NE(a.version(), b.version());
    auto afterMark = a.version();
    a.RecalculateBounds();
    EXPECT_NE(a.version(), afterMark);
}

TEST(MeshTest, RecalculatedNormalsPointToTheFrontOfClockwiseTriangles) {
    Mesh m;
    // Seen from -z (the camera's side), these run clockwise.
    m.vertices = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    m.triangles = {0, 1, 2};
    m.RecalculateNormals();
    ASSERT_EQ(m.normals.size(), 3u);
    for (Vector3 n : m.normals) ExpectNear(n, {0, 0, -1});
}

// Each case spoils one thing on a fresh Quad, so the message found belongs to that fault. The
// partial triangle repeats index 0, which is in range, leaving the count as the sole error.
TEST(MeshTest, IsValidNamesWhatIsWrong) {
    Log::SetEchoToStderr(false);
    struct Case {
        const char* what;
        std::function<void(Mesh&)> spoil;
        const char* message;
    } cases[] = {
        {"index past the end", [](Mesh& m) { m.triangles[2] = 99; }, "index 99"},
        {"negative index", [](Mesh& m) { m.triangles[0] = -1; }, "index -1"},
        {"partial triangle", [](Mesh& m) { m.triangles.push_back(0); }, "multiple of 3"},
        {"short uv", [](Mesh& m) { m.uv.pop_back(); }, "uv"},
        {"long colours", [](Mesh& m) { m.colors.assign(m.vertices.size() + 1, Color::White()); }, "colours"},
    };
    for (const Case& c : cases) {
        auto mesh = Mesh::Quad();
        c.spoil(*mesh);
        // Created inside the loop so that a message from an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(mesh->IsValid()) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.what;
        EXPECT_TRUE(log.Contains("Quad")) << c.what;
    }
    Log::SetEchoToStderr(true);
}

// Mirroring negates x, so 0..2 becomes -2..0 while z and the normal's z stay. A mirror also
// reverses winding, so the corner order has to be swapped for the faces to keep pointing to +z.
TEST(ObjMeshTest, ReadsPolygonsMirroredIntoTheLeftHandedWorldFacingTheSameWay) {
    // A square in the file's xy plane, counter-clockwise seen from +z: it faces +z there.
    const char* text =
        "# a square\n"
        "o Square\n"
        "v 0 0 0\nv 2 0 0\nv 2 1 0\nv 0 1 0\n"
        "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
        "vn 0 0 1\n"
        "f 1/1/1 2/2/1 3/3/1 -1/4/1\n";
    std::string error;
    auto mesh = Meshes::ParseObj(text, "square", &error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->vertices.size(), 4u);
    // The four-cornered face is split into two triangles, hence six indices over four shared
    // vertices. Its last corner, -1/4/1, counts back from the newest position and so means vertex
    // 4.
    EXPECT_EQ(mesh->triangles.size(), 6u);
    ExpectNear(mesh->bounds.min(), {-2, 0, 0});
    ExpectNear(mesh->bounds.max(), {0, 1, 0});
    for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
        EXPECT_GT(FaceNormal(*mesh, t).z, 0) << "triangle " << t / 3;
    }
    ExpectNear(mesh->normals[0], {0, 0, 1});
    EXPECT_EQ(mesh->uv.size(), 4u);
}

TEST(ObjMeshTest, WithoutNormalsOrUvItMakesNormalsAndLeavesUvEmpty) {
    std::string error;
    // The corners run (0,0,0), (0,0,1), (1,0,0), whose edges cross to (0,1,0) in the file's
    // right-handed space.
    auto mesh = Meshes::ParseObj("v 0 0 0\nv 1 0 0\nv 0 0 1\nf 1 3 2\n", "tri", &error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_TRUE(mesh->uv.empty());
    ASSERT_EQ(mesh->normals.size(), 3u);
    // Counter-clockwise from above in the file: faces up after the mirror too.
    ExpectNear(mesh->normals[0], {0, 1, 0});
}

// Lines count from 1. The cases are a missing coordinate, an index past the last vertex, a face of
// two corners, a texture index that is no number, and index 0, which OBJ does not have. A file
// without faces has no line to blame, so its message names none.
TEST(ObjMeshTest, BrokenTextNamesTheLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"v 0 0 0\nv 1 0\n", "line 2"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "line 4"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/x 2 3\n", "line 4"},
        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "line 4"},
        {"v 0 0 0\n", "no faces"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Meshes::ParseObj(c.text, "bad", &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
}

class MeshFileTest : public TempAssetsFixture {};

TEST_F(MeshFileTest, LoadsByNameSharesTheCopyAndReportsMissingOrBrokenFiles) {
    assets->Write("meshes/ramp.obj", "v 0 0 0\nv 1 0 0\nv 0 1 1\nf 1 2 3\n");
    assets->Write("meshes/broken.obj", "v 0 0 0\nf 1 2 3\n");
    auto ramp = Meshes::Load("ramp");
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->name, "ramp");
    // Compares pointers, so an equal but separately parsed mesh would fail.
    EXPECT_EQ(Meshes::Load("ramp"), ramp);
    EXPECT_TRUE(Meshes::IsLoaded(ramp.get()));

    auto cube = Meshes::Load("Cube");
    ASSERT_TRUE(cube);
    // No cube.obj was written, so the name resolves to the built-in shape: 6 faces of 2 triangles
    // of 3 indices.
    EXPECT_EQ(cube->triangles.size(), 36u);
    // A mesh made directly is unknown to the loader, even with a built-in's name. The temporary
    // lives until the call returns, so the raw pointer is valid.
    EXPECT_FALSE(Meshes::IsLoaded(Mesh::Cube().get()));

    Log::SetEchoToStderr(false);
    LogCapture log;
    EXPECT_FALSE(Meshes::Load("missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.obj"));
    EXPECT_FALSE(Meshes::Load("broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.obj line 2"));
    log.Clear();
    // Refused for the name itself, with a different message from that of a file not found.
    EXPECT_FALSE(Meshes::Load("../escape"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"../escape\": not a usable name"));
    Log::SetEchoToStderr(true);

    // A file put right later loads: failures are not remembered.
    assets->Write("meshes/broken.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    EXPECT_TRUE(Meshes::Load("broken"));
}

}  // namespace
