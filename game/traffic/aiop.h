#pragma once
// Removes the object it is put on as soon as it is created.

#include "engine/core/core.h"

class AIOP : public engine::Component {
    ENGINE_COMPONENT(AIOP)
public:
    engine::Handle<engine::GameObject> sparent;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
