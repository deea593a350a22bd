#include "game/cars/addition_vehicle_steer_angle.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"

ENGINE_REGISTER_COMPONENT(AdditionVehicleSteerAngle, "AdditionVehicleSteerAngle", engine::Component,
                          ENGINE_METHOD(AdditionVehicleSteerAngle, CheckVehicleItem))

namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kMinTurnRate = 0.1f;

std::string VectorText(engine::Vector3 v) {
    return "(" + engine::ToText(v.x) + ", " + engine::ToText(v.y) + ", " + engine::ToText(v.z) + ")";
}

std::string Describe(const char* when, engine::Transform* t, engine::Vector3 world, engine::Vector3 local) {
    return engine::Format(std::string(when) + ": forward:{0}, worldVelocity:{1}, relativeVelocity{2}",
                          VectorText(t->forward()), VectorText(world), VectorText(local));
}
}  // namespace

void AdditionVehicleSteerAngle::CheckVehicleItem() {
    if (!vehicle) vehicle = GetComponent<engine::VehicleController>();
}

void AdditionVehicleSteerAngle::Update() {
    engine::VehicleController* car = vehicle.Get();
    if (!car) return;
    engine::Rigidbody* body = car->rigid();
    if (!body) return;
    engine::Transform* frame = body->transform();
    horizontalInput = car->steerInput();
    worldVelocity = body->velocity();
    nowSpeed = worldVelocity.Magnitude() * kMsToKmh;
    relativeVelocity = frame->InverseTransformDirection(worldVelocity);

    inAdditionSteerAngleValue = 0;
    float low = velocitySpeedRange.x, high = velocitySpeedRange.y;
    if (!allowAdditionSteer || !(low < high)) return;
    speedRangePercent = (nowSpeed - low) / (high - low);
    float rate = engine::Mathf::Lerp(additionRotationSpeedRange.x, additionRotationSpeedRange.y, speedRangePercent);
    float travel = relativeVelocity.z > 0 ? 1.0f : (relativeVelocity.z < 0 ? -1.0f : 0.0f);
    rate *= horizontalInput * travel;  // mirrored when reversing
    inAdditionSteerAngleValue = rate;
    if (std::fabs(rate) <= kMinTurnRate) return;

    if (showDebugLog) engine::Log::Error(Describe("old", frame, worldVelocity, relativeVelocity));
    frame->Rotate({0, rate * engine::Time::deltaTime(), 0});
    worldVelocity = frame->TransformDirection(relativeVelocity);
    body->SetVelocity(worldVelocity);
    if (showDebugLog) engine::Log::Error(Describe("new", frame, worldVelocity, relativeVelocity));
}

void AdditionVehicleSteerAngle::VisitFields(engine::FieldVisitor& v) {
    v.Field("showDebugLog", showDebugLog);
    v.Field("vehicle", vehicle);
    v.Field("allowAdditionSteer", allowAdditionSteer);
    v.Field("velocitySpeedRange", velocitySpeedRange);
    v.Field("additionRotationSpeedRange", additionRotationSpeedRange);
}
