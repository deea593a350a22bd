#pragma once
// Moves the depth-of-field focus object to whatever lies straight ahead of an origin.

#include "engine/core/core.h"

class DynamicDOF : public engine::Component {
    ENGINE_COMPONENT(DynamicDOF)
public:
    engine::Handle<engine::Transform> origin;
    engine::Handle<engine::GameObject> target;

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("origin", origin);
        v.Field("target", target);
    }
};
