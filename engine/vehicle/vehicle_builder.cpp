/*
 * Assembles a car from the options: the root with its Rigidbody and box, a centre of mass marker,
 * and one child per wheel, each entered in the controller's wheel list. Options are checked before
 * any object is created, so a refused build leaves nothing behind. The spring rest position is
 * shared by the wheel set-up and VehicleRestHeight, which keeps the computed height in line with
 * the suspension.
 */
#include "engine/vehicle/vehicle_builder.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/vehicle/vehicle_controller.h"

namespace engine {

namespace {
constexpr float kSpringRest = 0.5f;  // along the travel

// A NaN fails these comparisons too and so is refused; a suspension distance of 0 is allowed.
bool Sound(const VehicleBuildOptions& o) {
    return o.mass > 0 && o.bodySize.x > 0 && o.bodySize.y > 0 && o.bodySize.z > 0 && o.wheelRadius > 0 &&
           o.wheelBase > 0 && o.track > 0 && o.suspensionDistance >= 0;
}

ParticleSystem* AddSkidParticles(GameObject* wheel, float radius) {
    GameObject* skid = GameObject::Create("Skid");
    skid->transform()->SetParent(wheel->transform(), false);
    skid->transform()->SetLocalPosition({0, -radius, 0});
    auto* p = skid->AddComponent<ParticleSystem>();
    p->main().playOnAwake = false;
    p->main().startLifetime = 0.8f;
    p->main().startSpeed = 0.5f;
    p->main().startSize = 0.6f;
    p->main().startColor = Color(0.8f, 0.8f, 0.8f, 0.6f);
    // In world space the emitted smoke stays where it was made instead of travelling with the car.
    p->main().simulationSpace = ParticleSystem::SimulationSpace::World;
    p->emission().rateOverTime = 30;
    // The settings above come after AddComponent, so anything the system may have started by then
    // is stopped and cleared.
    p->Stop(ParticleSystem::StopBehavior::StopEmittingAndClear);
    return p;
}
}  // namespace

float VehicleRestHeight(const VehicleBuildOptions& o) {
    // With the defaults the wheel centre sits at -0.2, hangs 0.5 * 0.3 = 0.15 lower at rest, and
    // the radius adds 0.36, giving a height of 0.71.
    return -(o.wheelHeight - kSpringRest * o.suspensionDistance - o.wheelRadius);
}

GameObject* BuildVehicle(const VehicleBuildOptions& o) {
    if (!Sound(o)) {
        Log::Error(Format("BuildVehicle '{0}': mass, sizes, radius, wheel base and track must be above 0", o.name));
        return nullptr;
    }
    GameObject* car = GameObject::Create(o.name);
    car->transform()->SetPositionAndRotation(o.position, o.rotation);

    auto* body = car->AddComponent<Rigidbody>();
    body->SetMass(o.mass);
    body->SetDrag(0.02f);
    body->SetAngularDrag(0.3f);
    auto* box = car->AddComponent<BoxCollider>();
    box->SetSize(o.bodySize);

    GameObject* com = GameObject::Create("COM");
    com->transform()->SetParent(car->transform(), false);
    com->transform()->SetLocalPosition(o.centerOfMass);

    auto* controller = car->AddComponent<VehicleController>();
    struct Place {
        const char* name;
        float x, z;
        bool front;
    };
    const Place places[] = {{"Wheel_FL", -1, 1, true}, {"Wheel_FR", 1, 1, true},
                            {"Wheel_RL", -1, -1, false}, {"Wheel_RR", 1, -1, false}};
    for (const Place& p : places) {
        GameObject* w = GameObject::Create(p.name);
        w->transform()->SetParent(car->transform(), false);
        // The signs in the table pick the corner: by default Wheel_FL lands at (-0.8, -0.2, 1.3).
        w->transform()->SetLocalPosition({p.x * o.track / 2, o.wheelHeight, p.z * o.wheelBase / 2});
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(o.wheelRadius);
        wheel->SetSuspensionDistance(o.suspensionDistance);
        wheel->SetSuspensionSpring(JointSpring{35000, 4500, kSpringRest});
        wheel->SetMass(20);
        wheel->SetForwardFriction(WheelFrictionCurve{0.4f, 1, 0.8f, 0.6f, 1.2f});
        // Firm sideways grip keeps the car on its line at speed; the rear a little firmer so
        // it understeers rather than spins.
        wheel->SetSidewaysFriction(WheelFrictionCurve{0.2f, 1, 0.5f, 0.75f, p.front ? 1.4f : 2.0f});

        VehicleWheel entry;
        entry.collider = Handle<WheelCollider>(wheel);
        entry.front = p.front;
        entry.steered = p.front;
        // Exactly one axle is driven: the front one or the rear one.
        entry.driven = o.frontWheelDrive ? p.front : !p.front;
        if (o.skidParticles) entry.skidParticles = Handle<ParticleSystem>(AddSkidParticles(w, o.wheelRadius));
        controller->wheels.push_back(entry);
    }
    // The marker has to be set first, because the next call applies it to the body at once.
    controller->centerOfMassMarker = Handle<Transform>(com->transform());
    controller->SetAutomaticCenterOfMass(true);
    return car;
}

}  // namespace engine
