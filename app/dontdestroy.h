#pragma once
// Keeps its object across scene loads, marked at creation or at the start of its first frame.

#include "engine/core/core.h"

class Dontdestroy : public engine::Component {
    ENGINE_COMPONENT(Dontdestroy)
public:
    bool initInAwake = false;

    void SetDontdestroy();
    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override { v.Field("initInAwake", initInAwake); }
};
