// Small scene props: sorting orders, the car engine start, obstacle copies for the eye camera,
// the template list and the designer fields as the scene files name them.

#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/core/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/scene/resources.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/props/car_start.h"
#include "game/props/city_prefab_loader.h"
#include "game/props/obstacles_main_cs.h"
#include "game/props/particl_set.h"
#include "game/props/road_loop_control.h"
#include "game/props/tank_belt_control.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace {
using namespace engine;
using testing_support::ExpectNear;

using ScenePropsTest = testing_support::EngineFixture;

TEST_F(ScenePropsTest, AParticleEffectTakesItsSortingOrderAtStart) {
    GameObject* go = GameObject::Create("Sparks");
    go->AddComponent<ParticleSystem>();
    auto* renderer = go->GetComponent<Renderer>();
    // The particle system may already have brought a renderer with it; one is added only if none
    // is found, so that the pointer checked below is the object's only renderer.
    if (!renderer) renderer = go->AddComponent<ParticleSystemRenderer>();
    // The value has to be set before the first step, since the component applies it to the
    // renderer when it starts.
    go->AddComponent<ParticlSet>()->sortingOrder = 12;
    Step(1);
    EXPECT_EQ(renderer->sortingOrder(), 12);
}

TEST_F(ScenePropsTest, CarStartRunsTheVehiclesEngine) {
    GameObject* car = GameObject::Create("Car");
    auto* vehicle = car->AddComponent<VehicleController>();
    // Stopping the engine first makes sure that a running engine after the step is the work of
    // CarStart and not the vehicle's initial state.
    vehicle->StopEngine();
    car->AddComponent<CarStart>();
    Step(1);
    EXPECT_TRUE(vehicle->engineRunning());

    LogCapture log;
    Log::SetEchoToStderr(false);
    // An object without a vehicle must log an error and carry on, so the step after it has to
    // return normally.
    GameObject::Create("NoCar")->AddComponent<CarStart>();
    Step(1);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no vehicle controller"));
}

TEST_F(ScenePropsTest, EveryObstacleGetsAnEyeCameraCopyOfItsMeshInPlace) {
    auto mesh = Mesh::Cube();
    GameObject* barrier = GameObject::Create("Barrier");
    barrier->SetTag("Obstacle");
    barrier->transform()->SetPosition({5, 1, -3});
    barrier->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    // The scale is uneven and the rotation is not zero, so a copy that lost or mixed up part of
    // the transform would fail the checks below.
    barrier->transform()->SetLocalScale({2, 1, 4});
    barrier->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("Obstacle");
    hidden->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    // Each of the two decoys misses one condition: this one is tagged but inactive, and the tree
    // is active but has no tag.
    hidden->SetActive(false);
    GameObject::Create("Tree")->AddComponent<MeshFilter>()->SetSharedMesh(mesh);

    // The copier comes last, so that all the obstacles are already in the scene when it collects
    // them on starting.
    auto* copier = GameObject::Create("Obstacles")->AddComponent<ObstaclesMainCs>();
    Step(1);
    ASSERT_EQ(copier->obstacles.size(), 1u) << "active tagged objects only";
    EXPECT_EQ(copier->eyeCamLayer, Layers::NameToLayer("EyeCamLayer"));
    ASSERT_EQ(barrier->transform()->childCount(), 1);
    Transform* copy = barrier->transform()->GetChild(0);
    EXPECT_EQ(copy->name(), "DuplicatedObstacle");
    EXPECT_EQ(copy->tag(), "DuplicatedObstacle");
    EXPECT_EQ(copy->gameObject()->layer(), copier->eyeCamLayer);
    ExpectNear(copy->position(), {5, 1, -3});
    EXPECT_TRUE(copy->rotation() == barrier->transform()->rotation());
    // The copy is a child of the barrier and inherits its scale, so its own must stay at one.
    // Applying the barrier's scale a second time would give {4, 1, 16}.
    ExpectNear(copy->lossyScale(), {2, 1, 4});
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh(), mesh);
    EXPECT_NE(copy->GetComponent<MeshRenderer>(), nullptr);
    // The search covers the whole scene, so a count of 1 also shows that neither decoy's mesh was
    // copied.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("DuplicatedObstacle").size(), 1u);
}

TEST_F(ScenePropsTest, TheTemplateListGivesTheLastEntryOfAName) {
    auto* loader = GameObject::Create("Loader")->AddComponent<CityPrefabLoader>();
    GameObject* first = GameObject::Create("Tower");
    GameObject* gone = GameObject::Create("Tower");
    GameObject* second = GameObject::Create("Tower");
    // The list holds three objects of one name and a null gap. With the last one destroyed, the
    // lookup must pass over it and return the second, not the first, without tripping on the null.
    loader->prefabList = {first, nullptr, second, gone};
    // Destroyed at once, not at the end of a frame, because the lookups follow without a step. The
    // list keeps its entry for the dead object.
    DestroyImmediate(gone);
    EXPECT_EQ(loader->GetPrefabByName("Tower"), second) << "the destroyed last entry is skipped";
    EXPECT_EQ(loader->GetPrefabByName("Bank"), nullptr);
    EXPECT_EQ(loader->GetPrefabByName(""), nullptr);
}

TEST_F(ScenePropsTest, MaterialFieldsSurviveACopyAndStaySharedWithTheOriginal) {
    auto belt = Material::Create();
    auto seedA = Material::Create();
    auto seedB = Material::Create();
    GameObject* go = GameObject::Create("Piece");
    go->SetActive(false);  // copies of an inactive original do not start
    auto* tank = go->AddComponent<TankBeltControl>();
    tank->beltMaterial = belt;
    tank->speedScale = 0.5f;
    auto* road = go->AddComponent<RoadLoopControl>();
    // The null in the middle is deliberate: an entry's position gives the road length it serves,
    // so a copy that closed the gap would move seedB from length 3 to length 2.
    road->scaleMaterialList = {seedA, nullptr, seedB};
    GameObject* copy = Instantiate(go);
    ASSERT_NE(copy, nullptr);
    // Compares pointers: the copy must refer to the same material, since a cloned one would no
    // longer follow changes made to the original.
    EXPECT_EQ(copy->GetComponent<TankBeltControl>()->beltMaterial, belt);
    EXPECT_FLOAT_EQ(copy->GetComponent<TankBeltControl>()->speedScale, 0.5f);
    // This is a reference into the copied component, so it is valid only while that copy exists.
    const auto& seeds = copy->GetComponent<RoadLoopControl>()->scaleMaterialList;
    ASSERT_EQ(seeds.size(), 3u);
    EXPECT_EQ(seeds[0], seedA);
    EXPECT_EQ(seeds[1], nullptr);
    EXPECT_EQ(seeds[2], seedB);
}

}  // namespace
