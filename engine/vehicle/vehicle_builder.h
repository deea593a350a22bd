#pragma once
// Makes a ready car: a body with a Rigidbody and a BoxCollider, four wheel children with
// WheelColliders, a "COM" marker below the body, and a VehicleController that knows them all.
// Tests and the content generator share it, so every car starts from one tuned set-up.
//
// The body's origin is the middle of its box; a car made VehicleRestHeight() above flat
// ground stands on its wheels with the springs at rest.

#include <string>

#include "engine/core/quaternion.h"
#include "engine/core/vector.h"

namespace engine {

class GameObject;

struct VehicleBuildOptions {
    std::string name = "Car";
    Vector3 position;
    Quaternion rotation;
    float mass = 1200;                  // kg
    Vector3 bodySize{1.8f, 0.8f, 4.2f};  // width, height, length, m
    float wheelRadius = 0.36f;
    float wheelBase = 2.6f;   // front to rear axle, m
    float track = 1.6f;       // left to right wheel, m
    float wheelHeight = -0.2f;  // wheel centre at full compression, below the body's middle
    float suspensionDistance = 0.3f;
    Vector3 centerOfMass{0, -0.45f, 0.1f};  // the COM marker, body space
    bool frontWheelDrive = false;         // rear-wheel drive otherwise
    bool skidParticles = false;           // a ParticleSystem child on each wheel
};

// The car, or null (with an error) for options that make no car.
GameObject* BuildVehicle(const VehicleBuildOptions& options = {});

// Height of the body's origin above the ground when resting on its springs.
float VehicleRestHeight(const VehicleBuildOptions& options = {});

}  // namespace engine
