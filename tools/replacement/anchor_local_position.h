#pragma once
// Scales an object's local position per axis while its children keep their world positions.

#include "engine/core/core.h"

class AnchorLocalPosition : public engine::Component {
    ENGINE_COMPONENT(AnchorLocalPosition)
public:
    engine::Vector3 anchorValue{0, 0, 0};

    void SetToAnchorPositionWithoutChangeChildren();
    void VisitFields(engine::FieldVisitor& v) override { v.Field("anchorValue", anchorValue); }
};
