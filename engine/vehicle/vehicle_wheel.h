#pragma once
// One wheel of a car as its controller sees it: the wheel collider, which axle it is on, whether
// it steers and whether the motor drives it, and the particles that show its skids.

#include "engine/core/field_visitor.h"
#include "engine/core/object.h"

namespace engine {

class WheelCollider;
class ParticleSystem;

struct VehicleWheel {
    Handle<WheelCollider> collider;
    bool front = false;  // front axle; the others are rear (handbrake, anti-roll pairing)
    bool steered = false;
    bool driven = false;
    Handle<ParticleSystem> skidParticles;  // may be empty

    void VisitFields(FieldVisitor& v) {
        v.Field("collider", collider);
        v.Field("front", front);
        v.Field("steered", steered);
        v.Field("driven", driven);
        v.Field("skidParticles", skidParticles);
    }
};

}  // namespace engine
