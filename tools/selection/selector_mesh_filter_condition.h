#pragma once
// Narrows mesh filters by their shared mesh: its count of parts, the mesh itself, words of its name.

#include <string>
#include <vector>

#include "tools/selection/selector_condition.h"

class SelectorMeshFilterCondition : public SelectorCondition {
    ENGINE_COMPONENT(SelectorMeshFilterCondition)
public:
    // Meshes by name.
    std::vector<std::string> exceptMeshs;
    std::vector<std::string> expectMeshs;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;
    bool requireSingleSubMesh = false;
    bool requireMultiSubMesh = false;
    void Reset() override;
    void CullResult() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
