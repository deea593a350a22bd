#include "game/cars/addition_vehicle_brake.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"

ENGINE_REGISTER_COMPONENT(AdditionVehicleBrake, "AdditionVehicleBrake", engine::Component)

namespace {
constexpr float kInputThreshold = 0.1f;
}

bool AdditionVehicleBrake::InReverseDirectionDriving() const {
    float forwardSpeed = relativeVelocity.z;
    return std::fabs(verticalInput) > kInputThreshold && std::fabs(forwardSpeed) > kInputThreshold &&
           (verticalInput > 0) != (forwardSpeed > 0);
}

void AdditionVehicleBrake::Awake() {
    if (!vehicle) vehicle = GetComponent<engine::VehicleController>();
}

void AdditionVehicleBrake::Update() {
    engine::VehicleController* car = vehicle.Get();
    if (!car) return;
    verticalInput = car->gasInput() > 0 ? car->gasInput() : -car->brakeInput();
    handBrakeInput = car->handbrakeInput();
    engine::Rigidbody* body = car->rigid();
    if (!body) return;
    engine::Transform* frame = body->transform();
    worldVelocity = body->velocity();
    nowSpeed = worldVelocity.Magnitude();
    relativeVelocity = frame->InverseTransformDirection(worldVelocity);

    inAdditionHandBraking = false;
    inAdditionReverseBrake = false;
    if (!allowAdditionBrake) return;
    inAdditionHandBraking = handBrakeInput > kInputThreshold && nowSpeed > minAdditionHandBrakeSpeed;
    if (std::fabs(relativeVelocity.z) > minAdditionReverseBrakeSpeed) inAdditionReverseBrake = InReverseDirectionDriving();
    if (!inAdditionHandBraking && !inAdditionReverseBrake) return;

    // A frame's step larger than the speed left stops the car instead of reversing it.
    float speed = relativeVelocity.Magnitude();
    float slower = std::max(0.0f, speed - additionVelocityDownSpeed * engine::Time::deltaTime());
    relativeVelocity = relativeVelocity.Normalized() * slower;
    worldVelocity = frame->TransformDirection(relativeVelocity);
    body->SetVelocity(worldVelocity);
}

void AdditionVehicleBrake::VisitFields(engine::FieldVisitor& v) {
    v.Field("allowAdditionBrake", allowAdditionBrake);
    v.Field("additionVelocityDownSpeed", additionVelocityDownSpeed);
    v.Field("vehicle", vehicle);
    v.Field("minAdditionHandBrakeSpeed", minAdditionHandBrakeSpeed);
    v.Field("minAdditionReverseBrakeSpeed", minAdditionReverseBrakeSpeed);
}
