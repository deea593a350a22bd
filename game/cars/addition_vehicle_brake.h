#pragma once
// An extra brake on a car's rigid body: bleeds speed while the handbrake is pulled or while the
// driver pushes against the direction of travel. It stops the car, never drives it backwards.

#include "engine/core/core.h"

namespace engine {
class VehicleController;
}

class AdditionVehicleBrake : public engine::Component {
    ENGINE_COMPONENT(AdditionVehicleBrake)
public:
    bool allowAdditionBrake = true;
    float additionVelocityDownSpeed = 10;  // m/s taken off per second
    engine::Handle<engine::VehicleController> vehicle;
    bool inAdditionHandBraking = false;
    bool inAdditionReverseBrake = false;
    float minAdditionHandBrakeSpeed = 0.1f;
    float minAdditionReverseBrakeSpeed = 0.1f;
    float verticalInput = 0;
    float handBrakeInput = 0;
    float nowSpeed = 0;
    engine::Vector3 worldVelocity;
    engine::Vector3 relativeVelocity;

    bool InReverseDirectionDriving() const;

    void Awake() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
