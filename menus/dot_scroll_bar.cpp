/*
 * Turns a list's scroll value into a page and pulls the list to that page's start. During a drag
 * or swipe Update copies the list's value into targetValue; otherwise it moves the list towards
 * targetUnitValue. CaculatorDotIndex then derives the page and its unit value, which the next
 * Update uses. With n dots a page is 1/n of the range, and oldIndex carries the page between
 * calls.
 */
#include "menus/dot_scroll_bar.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER_COMPONENT(DotScrollBar, "DotScrollBar", engine::Component)

void DotScrollBar::SetScrollPercentWithoutEvent(float targetNewValue) {
    if (targetScrollableArea) targetScrollableArea->SetValueWithoutEvent(targetNewValue);
    // Without dots there are no pages: the value stays where it was put.
    if (dots.empty()) {
        ReportNoDots();
        targetValue = targetNewValue;
        return;
    }
    const float unit = Unit();
    // Cuts down to the start of the page: with 5 dots, 0.5 / 0.2 = 2.5 becomes 2, so targetValue
    // is 0.4.
    targetValue = unit * std::trunc(targetNewValue / unit);
    CaculatorDotIndex();
}

int DotScrollBar::CaculatorDotIndex() {
    // Without dots Unit() would divide by zero and clamp would get an upper bound of -1, below its
    // lower one.
    if (!dots.empty()) {
        const float unit = Unit();
        // At targetValue 0.4 with 5 dots and oldIndex 0, d is 2 and oldIndex becomes 1; the next
        // call makes it 2.
        float d = targetValue / unit - static_cast<float>(oldIndex);
        if (d > 0.5f)
            oldIndex += 1;
        else if (d < -0.5f)
            oldIndex -= 1;
        // Only the result is clamped: at value 1 with 5 dots oldIndex reaches 5, but the dot stays
        // 4 and the list aims at 0.8.
        targetDotIndex = std::clamp(oldIndex, 0, static_cast<int>(dots.size()) - 1);
        targetUnitValue = unit * static_cast<float>(targetDotIndex);
    }
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i])
            dots[i]->SetLocalScale(static_cast<int>(i) == targetDotIndex ? engine::Vector3::One() : engine::Vector3::Zero());
    return targetDotIndex;
}

// Takes newValue in pages, not as a scroll value, and shares oldIndex with CaculatorDotIndex. From
// page 2, both 2.6 and 4 give 3, while 2.5 stays at 2.
int DotScrollBar::RoundToCloseIndex(float newValue) {
    float d = newValue - static_cast<float>(oldIndex);
    if (d > 0.5f)
        oldIndex += 1;
    else if (d < -0.5f)
        oldIndex -= 1;
    return oldIndex;
}

void DotScrollBar::Update() {
    engine::UIScrollableArea* area = targetScrollableArea.Get();
    if (!area) return;
    bool following = (area->isBackgroundButtonDown() && useBackgroundButtonDown) ||
                     (area->isSwipeScrollingInProgress() && useSwipeScrollingInProgress);
    if (following) {
        targetValue = area->value();
    } else if (!dots.empty()) {
        const float dt = engine::Time::deltaTime();
        float value = area->value();
        if (std::fabs(value - targetUnitValue) > moveSpeedMinValue)
            value = engine::Mathf::Lerp(value, targetUnitValue, lerpSpeed * dt);
        else
            value = engine::Mathf::MoveTowards(value, targetUnitValue, moveSpeed * dt);
        area->SetValue(value);
    }
    // Also runs when nobody drags, so a jump over several pages catches up one page per frame.
    CaculatorDotIndex();
}

void DotScrollBar::ReportNoDots() {
    if (reportedNoDots_) return;
    reportedNoDots_ = true;
    engine::Log::Warning("DotScrollBar on '" + name() + "': no dots; the list is not paged");
}

void DotScrollBar::VisitFields(engine::FieldVisitor& v) {
    v.Field("lerpSpeed", lerpSpeed);
    v.Field("moveSpeed", moveSpeed);
    v.Field("moveSpeedMinValue", moveSpeedMinValue);
    v.Field("targetValue", targetValue);
    v.Field("targetUnitValue", targetUnitValue);
    v.Field("targetDotIndex", targetDotIndex);
    v.Field("oldIndex", oldIndex);
    v.Field("dots", dots);
    v.Field("targetScrollableArea", targetScrollableArea);
    v.Field("useBackgroundButtonDown", useBackgroundButtonDown);
    v.Field("useSwipeScrollingInProgress", useSwipeScrollingInProgress);
}
