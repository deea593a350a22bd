// Building the mesh from triangles, paths, sampling, replacement and the end of a session.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/runtime/engine_loop.h"
#include "nav_scene.h"

namespace {
using namespace engine;
using namespace nav_testing;

using NavMeshTest = NavTest;

TEST_F(NavMeshTest, APathAcrossThePlusTurnsTheInnerCornerInsteadOfCuttingTheQuadrant) {
    ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    // From the west arm's end to the north arm's end, asked from 1.5 above the road like a car's body.
    std::vector<Vector3> corners;
    // Both ends are 1.5 above the surface, so the query has to drop them onto the mesh before it
    // plans.
    ASSERT_TRUE(NavMesh::CalculatePath({-27, 1.5f, 0}, {0, 1.5f, 27}, &corners));
    ASSERT_GE(corners.size(), 3u) << "a straight line would leave the road";
    EXPECT_NEAR(corners.front().x, -27, 0.5f);
    EXPECT_NEAR(corners.back().z, 27, 0.5f);
    for (Vector3 c : corners) EXPECT_NEAR(c.y, 0, 0.3f) << "corners lie on the road surface";
    // Corners that lie on the road do not prove that the lines between them do, so each segment is
    // sampled at steps of a twentieth of its length.
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (float t = 0; t <= 1.0f; t += 0.05f) {
            Vector3 p = corners[i - 1] + (corners[i] - corners[i - 1]) * t;
            ASSERT_TRUE(OnPlus(p)) << "segment " << i << " leaves the road at " << p.x << ", " << p.z;
        }
    // The turn hugs the inner corner (at -4, 4), kept off the kerb by about the agent radius.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // Only the corners between the two ends are checked, and the size check above ensures
        // there is at least one. With a radius of 1 the turn should be near (-3, 3), inside this
        // window.
        EXPECT_TRUE(corners[i].x > -4.5f && corners[i].x < -2 && corners[i].z > 2 && corners[i].z < 4.5f)
            << "corner " << i << " at " << corners[i].x << ", " << corners[i].z;
    }
}

TEST_F(NavMeshTest, EndsOffTheMeshFailAndSamplingHonoursTheDistance) {
    ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    // Filled beforehand so that an empty result proves the failed call cleared the vector rather
    // than just leaving it alone.
    std::vector<Vector3> corners{{1, 2, 3}};
    EXPECT_FALSE(NavMesh::CalculatePath({-27, 0, 0}, {20, 0, 20}, &corners)) << "the goal is in an empty quadrant";
    EXPECT_TRUE(corners.empty()) << "no stale corners are left behind";
    EXPECT_FALSE(NavMesh::CalculatePath({-27, 10, 0}, {0, 0, 27}, &corners)) << "far above the road is off it";

    Vector3 hit;
    ASSERT_TRUE(NavMesh::SamplePosition({10, 1, 0.5f}, 2, &hit));
    EXPECT_NEAR(hit.y, 0, 0.3f);
    EXPECT_NEAR(hit.x, 10, 0.01f);
    // The same point succeeds with a distance of 2 and fails with 0.5, because the distance counts
    // height as well as ground offset.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 1, 0.5f}, 0.5f, &hit)) << "the road is 1 below";
    // The nearest road edge is 16 away, well past the limit of 5.
    EXPECT_FALSE(NavMesh::SamplePosition({20, 0, 20}, 5, &hit));
    // A negative distance and a coordinate that is not a number must both be turned down as a
    // plain failure.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 1, 0}, -1, &hit));
    EXPECT_FALSE(NavMesh::SamplePosition({NAN, 0, 0}, 5, &hit));
}

TEST_F(NavMeshTest, BuildingAgainReplacesTheMeshAndBumpsTheGeneration) {
    ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    // Read before the second build, since only the comparison matters: the generation has to grow,
    // by no fixed amount.
    const int first = NavMesh::generation();
    Vector3 hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 25}, 1, &hit));
    // Only the east-west road now: the north arm is gone.
    ASSERT_TRUE(NavMesh::Build({Slab(0, 0, kArm, kRoadWidth)}, CarSettings()));
    EXPECT_GT(NavMesh::generation(), first);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 25}, 1, &hit));
    EXPECT_TRUE(NavMesh::SamplePosition({25, 0, 0}, 1, &hit));
}

TEST_F(NavMeshTest, AFailedBuildLogsWhyAndLeavesNoMesh) {
    struct Case {
        const char* what;
        std::vector<NavMeshSourceMesh> sources;
        NavMeshBuildSettings settings;
        const char* reason;
    };
    NavMeshBuildSettings zeroCell = CarSettings();
    zeroCell.cellSize = 0;
    NavMeshBuildSettings tooWide = CarSettings();
    // A radius of 5 takes 5 from each side, 10 in all, out of a road only 8 wide, so nothing
    // walkable remains.
    tooWide.agentRadius = 5;  // wider than the 8-unit road
    NavMeshSourceMesh upsideDown = Slab(0, 0, 20, 20);
    // The last two indices of each triangle are swapped compared with Slab(), which turns the
    // faces downwards.
    upsideDown.triangles = {0, 2, 1, 0, 3, 2};
    NavMeshSourceMesh broken = Slab(0, 0, 20, 20);
    // The slab has four vertices, so index 7 is out of range, and the build reports the same
    // reason as for no sources at all.
    broken.triangles = {0, 1, 7};
    const std::vector<Case> cases = {
        {"no sources", {}, CarSettings(), "no triangles"},
        {"indices out of range", {broken}, CarSettings(), "no triangles"},
        {"cell size 0", PlusRoads(), zeroCell, "cell size"},
        {"agent wider than the road", PlusRoads(), tooWide, "no walkable"},
        {"surface facing down", {upsideDown}, CarSettings(), "no walkable"},
    };
    for (const Case& c : cases) {
        // A good mesh is built before each case. Without it, finding no mesh afterwards would not
        // show that the failed build removed the old one.
        ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
        Log::SetEchoToStderr(false);
        LogCapture log;
        EXPECT_FALSE(NavMesh::Build(c.sources, c.settings)) << c.what;
        Log::SetEchoToStderr(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason)) << c.what;
        EXPECT_FALSE(NavMesh::IsBuilt()) << c.what << ": the old mesh must not linger";
        Vector3 hit;
        // The origin lies on the crossing, so any leftover of the good mesh would answer this
        // query.
        EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 5, &hit)) << c.what;
    }
}

TEST_F(NavMeshTest, ClearAndTheSessionsEndForgetTheMesh) {
    ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    const int built = NavMesh::generation();
    NavMesh::Clear();
    EXPECT_FALSE(NavMesh::IsBuilt());
    // Clearing counts as a change too, so a generation remembered from before it no longer
    // matches.
    EXPECT_GT(NavMesh::generation(), built);
    std::vector<Vector3> corners;
    EXPECT_FALSE(NavMesh::CalculatePath({-27, 0, 0}, {0, 0, 27}, &corners));

    // Built again because Clear() already dropped the first mesh, and the check after Shutdown()
    // would otherwise pass without testing it.
    ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    EngineLoop::Shutdown();
    EXPECT_FALSE(NavMesh::IsBuilt()) << "the next session must not find this level's mesh";
}

}  // namespace
