/*
 * Exercises MeshCollider by its effects: a test hangs a mesh on an object, then reads the outcome
 * from a downward ray, a falling body or the captured log. The mesh reaches the collider through
 * SetSharedMesh, from a MeshFilter already on the object, or by name from scene data. Without a
 * Rigidbody the collider stands still in the world; with one it falls and lands like other bodies.
 */
#include "engine/physics/mesh_collider.h"

#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/object_tree.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/render/mesh_filter.h"
#include "physics_scene.h"

namespace {
using namespace engine;
using physics_testing::PhysicsTest;

using MeshColliderTest = PhysicsTest;

TEST_F(MeshColliderTest, AStaticMeshKeepsItsTrianglesAndCarriesABody) {
    // A ramp: one triangle pair rising along z, scaled up by the transform.
    auto ramp = std::make_shared<Mesh>();
    // The slope climbs from y 0 at z 0 to y 1 at z 2, so at z 1 the surface is at 0.5, the height
    // the ray must report. The x scale of 5 widens the ramp from -1..1 to -5..5, which brings x 4
    // inside.
    ramp->vertices = {{-1, 0, 0}, {1, 0, 0}, {1, 1, 2}, {-1, 1, 2}};
    ramp->triangles = {0, 2, 1, 0, 3, 2};
    GameObject* go = GameObject::Create("scp_road_part_01");
    go->transform()->SetLocalScale({5, 1, 1});
    go->AddComponent<MeshCollider>()->SetSharedMesh(ramp);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({4, 5, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f) << "x 4 is inside only once scaled";
    EXPECT_EQ(hit.collider->name(), "scp_road_part_01");

    GameObject* crate = Box("Crate", {0, 3, 0.2f});
    Body(crate);
    Steps(30);
    EXPECT_GT(crate->transform()->position().y, 0.3f) << "rests on the ramp rather than falling through";
}

TEST_F(MeshColliderTest, WithoutAMeshItTakesTheFiltersOrSaysWhy) {
    GameObject* go = GameObject::Create("Block");
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Cube());
    // The filter has to be there first: no mesh is set on this collider, so it can only find the
    // cube on its own object.
    auto* collider = go->AddComponent<MeshCollider>();
    EXPECT_TRUE(collider->sharedMesh());
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));

    LogCapture log;
    Log::SetEchoToStderr(false);
    GameObject* empty = GameObject::Create("Empty");
    empty->AddComponent<MeshCollider>();
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains("MeshCollider on 'Empty'"));
}

// The collider names its mesh in scene data as a MeshFilter does, and copies share it.
TEST_F(MeshColliderTest, SceneDataNamesTheMeshLikeAFilterDoes) {
    auto objects = nlohmann::json::parse(R"([
        {"name": "Named", "components": [
            {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
            {"type": "MeshCollider", "fields": {"mesh": "Cube"}}]},
        {"name": "Missing", "components": [{"type": "MeshCollider", "fields": {"mesh": "no_such_piece"}}]}
    ])");
    // Capturing starts before Build because the unknown mesh name is reported while the objects
    // are being made.
    LogCapture log;
    Log::SetEchoToStderr(false);
    auto roots = ObjectTree::Build(objects, "test", SceneManager::GetActiveScene().handle);
    Log::SetEchoToStderr(true);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<MeshCollider>()->sharedMesh(), Meshes::Load("Cube"));
    EXPECT_EQ(roots[0]->GetComponent<MeshFilter>()->sharedMesh(), Meshes::Load("Cube"));
    // A name that can't be resolved costs only the mesh: the object and its collider are still
    // built, with the mesh left empty.
    EXPECT_FALSE(roots[1]->GetComponent<MeshCollider>()->sharedMesh());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_piece"));

    auto ramp = Mesh::Quad();
    // Only the collider's mesh changes, so the copy must carry two different meshes: the quad on
    // the collider and the cube on the filter.
    roots[0]->GetComponent<MeshCollider>()->SetSharedMesh(ramp);
    GameObject* copy = Instantiate(roots[0]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<MeshCollider>()->sharedMesh(), ramp) << "a mesh made in code is shared, not lost";
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), Meshes::Load("Cube"));
}

TEST_F(MeshColliderTest, OnABodyTheConvexHullMoves) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* rock = GameObject::Create("Rock");
    rock->transform()->SetPosition({0, 3, 0});
    rock->AddComponent<MeshCollider>()->SetSharedMesh(Mesh::Cube());
    Body(rock);
    Steps(100);
    // The ground's top face is at y 0 and the cube reaches 0.5 below its centre, hence 0.5 at
    // rest.
    EXPECT_NEAR(rock->transform()->position().y, 0.5f, 0.06f);
}

}  // namespace
