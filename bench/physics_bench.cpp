// One physics step of a level: 15 cars on four wheel colliders each, driving and steering over a
// city of 400 static boxes, plus 10 kinematic traffic cars moved by their transforms and a
// kinematic trigger sphere over 200 static spawn-point triggers.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/core.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/runtime/engine_loop.h"
#include "engine/runtime/headless_session.h"

namespace {
using namespace engine;

// The box gets no Rigidbody here, so it stays static unless the caller adds one to the returned
// object, as the traffic setup does.
GameObject* StaticBox(Vector3 position, Vector3 size, bool trigger = false) {
    GameObject* go = GameObject::Create("Block");
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return go;
}

GameObject* Car(Vector3 position) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(position);
    auto* shell = car->AddComponent<BoxCollider>();
    shell->SetSize({1.8f, 0.6f, 4});
    shell->SetCenter({0, 0.3f, 0});
    // The order matters: the loop below steers indices 0 and 1, the two corners at z = 1.3, while
    // all four wheels get motor torque.
    const Vector3 corners[] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = GameObject::Create("Wheel");
        w->transform()->SetParent(car->transform());
        w->transform()->SetLocalPosition(corners[i]);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(0.35f);
        wheel->SetMotorTorque(200);
        if (i < 2) wheel->SetSteerAngle(3);
    }
    car->AddComponent<Rigidbody>()->SetMass(1400);
    return car;
}

void BM_PhysicsStepOfALevel(benchmark::State& state) {
    HeadlessSession session("Bench");
    // Road plates and buildings.
    for (int i = 0; i < 20; ++i)
        for (int k = 0; k < 20; ++k) {
            // Cells lie 40 apart from -400 to 360 on both axes. Where i + k divides by 3 the cell
            // holds a 20-unit building centred at y = 10, so its foot is at y = 0; elsewhere a
            // plate 1 thick is centred at -0.5, so its top is at the same height.
            Vector3 at{(i - 10) * 40.0f, 0, (k - 10) * 40.0f};
            if ((i + k) % 3 == 0)
                StaticBox(at + Vector3{0, 10, 0}, {20, 20, 20});
            else
                StaticBox(at + Vector3{0, -0.5f, 0}, {40, 1, 40});
        }
    // Twenty columns by ten rows, with the integer division picking the row: i = 0 lands at (-380,
    // -180) and i = 199 at (380, 180). The extra 20 moves each trigger to a corner between grid
    // cells.
    for (int i = 0; i < 200; ++i) StaticBox({(i % 20 - 10) * 40.0f + 20, 1, (i / 20 - 5) * 40.0f + 20}, {4, 2, 4}, true);
    for (int i = 0; i < 15; ++i) Car({(i % 5) * 6.0f + 20, 0.6f, (i / 5) * 10.0f + 20});
    GameObject* traffic[10];
    for (int i = 0; i < 10; ++i) {
        traffic[i] = StaticBox({-100.0f + i * 8, 1, 60}, {1.8f, 1.2f, 4});
        traffic[i]->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    GameObject* camera = GameObject::Create("CameraCtrl");
    camera->AddComponent<SphereCollider>()->SetRadius(60);
    camera->GetComponent<SphereCollider>()->SetIsTrigger(true);
    camera->AddComponent<Rigidbody>()->SetIsKinematic(true);
    // 50 steps of 0.02 s give the cars one second to come to rest on their wheels before timing
    // starts.
    session.Step(50, 0.02);  // settle

    float t = 0;
    for (auto _ : state) {
        // Over 500 iterations t reaches about 10, so each traffic car travels about 100 units
        // along x. The transform moves are timed together with the step.
        t += 0.02f;
        for (int i = 0; i < 10; ++i)
            traffic[i]->transform()->SetPosition({-100.0f + i * 8 + t * 10, 1, 60});
        // The sine keeps the trigger sphere's centre between x = 10 and x = 70.
        camera->transform()->SetPosition({40 + 30 * std::sin(t), 5, 40});
        EngineLoop::physicsStep(0.02f);
    }
}
// Ten seconds of driving: the cars stay inside the city.
BENCHMARK(BM_PhysicsStepOfALevel)->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
