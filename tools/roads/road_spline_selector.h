#pragma once
// Collects the road splines below a root whose parent's name holds a key.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/spline/spline.h"

class RoadSplineSelector : public engine::Component {
    ENGINE_COMPONENT(RoadSplineSelector)
public:
    engine::Handle<engine::Transform> root;
    std::string parentKeyStr;
    std::vector<engine::Handle<engine::Spline>> childrenSpline;
    std::vector<engine::Handle<engine::Spline>> cloneSplineList;
    int interpolationType = 0;

    void SearchChildrenSpline();
    void VisitFields(engine::FieldVisitor& v) override;
};
