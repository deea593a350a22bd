#pragma once
// Surface of a collider: how it slides and bounces against others.

#include "engine/core/field_visitor.h"

namespace engine {

struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;

    void VisitFields(FieldVisitor& v) {
        v.Field("dynamicFriction", dynamicFriction);
        v.Field("staticFriction", staticFriction);
        v.Field("bounciness", bounciness);
    }
    bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace engine
