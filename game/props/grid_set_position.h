#pragma once
// Lays the active children of a root out on a grid of columns (X), rows (Z) and layers (Y), and
// lays them out again whenever the settings or the set of active children change.

#include <vector>

#include "engine/core/core.h"

class GridSetPosition : public engine::Component {
    ENGINE_COMPONENT(GridSetPosition)
public:
    engine::Handle<engine::Transform> targetRoot;
    bool centerPosition = false;
    engine::Vector3 startPosition;
    engine::Vector3 offset{10, 0, 10};
    int columnCount = 5;
    int rowCount = 5;
    bool oldCenterPosition = false;
    engine::Vector3 oldStartPosition;
    engine::Vector3 oldOffset;
    int oldcolumnCount = 5;
    int oldRowCount = 5;
    bool ignoreHeight = false;
    // Kept for the scene data; there is no edit mode to run in.
    bool executeInEditModeFlag = false;
    int activeCount = 0;
    std::vector<engine::Handle<engine::Transform>> activeItemList;

    bool CheckNeedSortPosition();
    void SortPosition();
    bool CheckActiveChange(engine::Transform* root);
    // What adding the component in an editor sets: the root is its own object.
    void Reset();

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    static std::vector<engine::Transform*> ActiveChildren(engine::Transform* root);
    bool reportedBadCounts_ = false;
};
