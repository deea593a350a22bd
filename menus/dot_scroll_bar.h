#pragma once
// Page dots of a paged list: the list snaps to its current page, the page follows the finger while
// the list is dragged, and the dot of the current page is the one shown.

#include <vector>

#include "engine/core/core.h"
#include "engine/sprites/ui_scrollable_area.h"

class DotScrollBar : public engine::Component {
    ENGINE_COMPONENT(DotScrollBar)
public:
    float lerpSpeed = 10;
    float moveSpeed = 0.1f;
    float moveSpeedMinValue = 10;
    float targetValue = 0;
    float targetUnitValue = 0;
    int targetDotIndex = 0;
    int oldIndex = 0;
    std::vector<engine::Handle<engine::Transform>> dots;
    engine::Handle<engine::UIScrollableArea> targetScrollableArea;
    bool useBackgroundButtonDown = true;
    bool useSwipeScrollingInProgress = true;

    // Jumps the list to 'targetNewValue' and aims at the page it lies in.
    void SetScrollPercentWithoutEvent(float targetNewValue);
    // Moves the page at most one step towards targetValue and shows its dot.
    int CaculatorDotIndex();
    int RoundToCloseIndex(float newValue);

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    float Unit() const { return 1.0f / static_cast<float>(dots.size()); }
    bool reportedNoDots_ = false;
    void ReportNoDots();
};
