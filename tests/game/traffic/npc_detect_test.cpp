/*
 * Checks how a car's sensor counts the traffic around it, and that an object carrying AIOP is gone
 * after one step. Colliders are passed straight to the trigger callbacks, so the counts depend on
 * the order of calls and not on physics.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/traffic/aiop.h"
#include "game/traffic/npc_detect.h"
#include "game/traffic/traffic_world.h"
#include "support/engine_fixture.h"

namespace {

using namespace traffic_testing;

class NPCDetectTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Car looks its layer up by name, so the names come first.
        NameGameLayers();
        car = Car("Car");
        auto* sensor = engine::GameObject::Create("Detect");
        // As a child of the car, the sensor can be offered its own car's collider, which must not
        // count.
        sensor->transform()->SetParent(car->transform(), false);
        sensor->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        detect = sensor->AddComponent<NPCDetect>();
    }
    engine::Collider* Car(const char* name, const char* layer = "NPC") {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(engine::Layers::NameToLayer(layer));
        return go->AddComponent<engine::BoxCollider>();
    }
    engine::Collider* car = nullptr;
    NPCDetect* detect = nullptr;
};

TEST_F(NPCDetectTest, CountsOtherTrafficOnlyAndNeverGoesBelowZero) {
    engine::Collider* other = Car("Other");
    engine::Collider* third = Car("Third");
    engine::Collider* police = Car("Police", "Police");
    detect->OnTriggerEnter(car);  // its own body
    detect->OnTriggerEnter(police);
    EXPECT_EQ(detect->hasNpc, 0);
    detect->OnTriggerEnter(other);
    detect->OnTriggerEnter(third);
    EXPECT_EQ(detect->hasNpc, 2);
    detect->OnTriggerExit(police);
    detect->OnTriggerExit(other);
    EXPECT_EQ(detect->hasNpc, 1);
    detect->OnTriggerExit(third);
    // The repeated exit finds the count already at 0 and must leave it there.
    detect->OnTriggerExit(third);
    EXPECT_EQ(detect->hasNpc, 0);
}

TEST_F(NPCDetectTest, AnObjectCarryingAIOPIsRemovedAtOnce) {
    auto* go = engine::GameObject::Create("Temporary");
    // The handle turns false once the object is destroyed, where a raw pointer would dangle.
    engine::Handle<engine::GameObject> handle(go);
    go->AddComponent<AIOP>();
    Step();
    EXPECT_FALSE(handle);
}

}  // namespace
