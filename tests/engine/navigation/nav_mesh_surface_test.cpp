// Which colliders of its tree a surface builds from, and what it does when none match.

#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "nav_scene.h"

namespace {
using namespace engine;
using namespace nav_testing;

class NavMeshSurfaceTest : public NavTest {
protected:
    // A city block: the surface's root holds an east-west road piece, a north-south one, and
    // objects that are not roads.
    NavMeshSurface* City() {
        GameObject* root = GameObject::Create("RoadPieces");
        Transform* t = root->transform();
        RoadBox("scp_road_part_0_0", {0, 0, 0}, {60, 0.1f, 8}, t);
        RoadBox("scp_road_part_0_1", {0, 0, 0}, {8, 0.1f, 60}, t);
        auto* surface = root->AddComponent<NavMeshSurface>();
        surface->namePrefix = "scp_road_part";
        surface->agentRadius = 1;
        return surface;
    }
    static bool Walkable(Vector3 p) {
        Vector3 hit;
        return NavMesh::SamplePosition(p, 0.5f, &hit);
    }
};

TEST_F(NavMeshSurfaceTest, StartBuildsFromTheMatchingRoadPiecesOnly) {
    NavMeshSurface* surface = City();
    Transform* root = surface->transform();
    // A wall across the east arm: built from, it would cut the road.
    RoadBox("Wall", {15, 1, 0}, {1, 2, 8}, root);
    GameObject* npcRoad = RoadBox("scp_road_part_npc", {40, 0, 0}, {20, 0.1f, 8}, root);
    npcRoad->SetLayer(Layers::NameToLayer("NPC"));
    GameObject* trigger = RoadBox("scp_road_part_trigger", {0, 0, 40}, {8, 0.1f, 20}, root);
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
    RoadBox("scp_road_part_elsewhere", {0, 0, -40}, {8, 0.1f, 20}, nullptr);  // not in the tree
    surface->layerMask = LayerMask::GetMask({"Default"});

    Step();
    ASSERT_TRUE(NavMesh::IsBuilt());
    EXPECT_TRUE(Walkable({25, 0, 0})) << "the road beyond the wall is reachable";
    std::vector<Vector3> corners;
    ASSERT_TRUE(NavMesh::CalculatePath({-25, 0, 0}, {25, 0, 0}, &corners));
    EXPECT_NEAR(corners.back().x, 25, 0.5f) << "the wall was left out";
    EXPECT_FALSE(Walkable({40, 0, 0})) << "layer not in the mask";
    EXPECT_FALSE(Walkable({0, 0, 40})) << "trigger";
    EXPECT_FALSE(Walkable({0, 0, -40})) << "outside the surface's tree";
}

TEST_F(NavMeshSurfaceTest, PlacementRotationScaleAndMirroringOfTheCollidersAreHonoured) {
    GameObject* root = GameObject::Create("Roads");
    root->transform()->SetPosition({100, 5, 0});
    // A plane mesh turned 45 degrees and stretched.
    GameObject* plane = GameObject::Create("Plane");
    plane->transform()->SetParent(root->transform(), false);
    plane->transform()->SetLocalEulerAngles({0, 45, 0});
    plane->transform()->SetLocalScale({2, 1, 2});
    plane->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Plane());
    plane->AddComponent<MeshCollider>();
    // A mirrored block 2 high, top at the road's height: its faces would turn inside out (the top
    // facing down) if the winding were not put right.
    GameObject* mirrored = RoadBox("Mirrored", {0, -0.95f, 40}, {8, 2, 20}, root->transform());
    mirrored->transform()->SetLocalScale({-1, 1, 1});
    auto* surface = root->AddComponent<NavMeshSurface>();

    surface->BuildNavMesh();
    ASSERT_TRUE(NavMesh::IsBuilt());
    EXPECT_TRUE(Walkable({100 + 12, 5, 0})) << "along the turned plane's diagonal";
    EXPECT_FALSE(Walkable({100 + 12, 5, 12})) << "beyond the turned plane's edge";
    EXPECT_TRUE(Walkable({100, 5, 40})) << "on top of the mirrored box";
}

TEST_F(NavMeshSurfaceTest, NothingMatchingLogsAnErrorAndLeavesNoMesh) {
    ASSERT_TRUE(NavMesh::Build(PlusRoads(), CarSettings()));
    NavMeshSurface* surface = City();
    surface->namePrefix = "no_such_piece";
    Log::SetEchoToStderr(false);
    LogCapture log;
    Step();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_piece"));
    EXPECT_FALSE(NavMesh::IsBuilt()) << "the previous level's mesh must not stay";
    Step(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "only at Start";
}

TEST_F(NavMeshSurfaceTest, ABuildThatFailsIsLoggedNotThrown) {
    NavMeshSurface* surface = City();
    surface->agentRadius = 6;  // the 8-wide roads erode away
    Log::SetEchoToStderr(false);
    LogCapture log;
    Step();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NavMeshSurface on 'RoadPieces'"));
    EXPECT_FALSE(NavMesh::IsBuilt());
}

}  // namespace
