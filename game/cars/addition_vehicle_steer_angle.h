#pragma once
// An extra yaw at speed: turns the car about its up axis faster the faster it goes, and turns its
// velocity with it so it does not slide out of the turn.

#include "engine/core/core.h"

namespace engine {
class VehicleController;
}

class AdditionVehicleSteerAngle : public engine::Component {
    ENGINE_COMPONENT(AdditionVehicleSteerAngle)
public:
    bool showDebugLog = false;
    engine::Handle<engine::VehicleController> vehicle;
    bool allowAdditionSteer = true;
    engine::Vector2 velocitySpeedRange{40, 120};        // km/h
    engine::Vector2 additionRotationSpeedRange{0, 45};  // degrees per second
    float speedRangePercent = 0;
    float inAdditionSteerAngleValue = 0;
    float horizontalInput = 0;
    float nowSpeed = 0;  // km/h
    engine::Vector3 worldVelocity;
    engine::Vector3 relativeVelocity;

    void CheckVehicleItem();

    void Awake() override { CheckVehicleItem(); }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
