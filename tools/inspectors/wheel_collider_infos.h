/*
 * Holds the last readings of one wheel collider, along with the handle they are read from, which
 * falls back to a collider found through the component itself.
 */
#pragma once
// Mirrors a wheel collider's state into visible fields every frame.

#include "engine/core/core.h"
#include "engine/physics/wheel_collider.h"

class WheelColliderInfos : public engine::Component {
    ENGINE_COMPONENT(WheelColliderInfos)
public:
    bool isGrounded = false;
    float steerAngle = 0, brakeTorque = 0, motorTorque = 0, wheelDampingRate = 0, rpm = 0, mass = 0;
    engine::JointSpring suspensionSpring;
    float suspensionDistance = 0, radius = 0;
    engine::Vector3 center;
    float forceAppPointDistance = 0, sprungMass = 0;
    engine::Handle<engine::WheelCollider> target;

    void Reset() override { target = engine::Handle<engine::WheelCollider>(GetComponent<engine::WheelCollider>()); }
    void Start() override {
        // A target that was set beforehand is kept; the lookup in Reset only fills an empty one.
        if (!target) Reset();
    }
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
