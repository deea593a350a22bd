#pragma once
// Shows the by-name component search: before its first frame it finds the components of a type
// at and below its own object.

#include <string>
#include <vector>

#include "engine/core/core.h"

class DemoScript1 : public engine::Component {
    ENGINE_COMPONENT(DemoScript1)
public:
    bool includeInactive = false;
    std::string targetTypeName;
    std::vector<engine::Handle<engine::Component>> list;
    engine::Handle<engine::Component> current;

    void Start() override { GetComponentList(); }
    void GetComponentList();
    void VisitFields(engine::FieldVisitor& v) override;
};
