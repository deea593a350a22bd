/*
 * Moves a paged list or a scroll view on by itself when nobody has pressed for a while. Update
 * counts nextActionTimeLeft down, a press winds it back, and running out calls TriggerAutoAction,
 * which steps the pages, then the scroll content, then invokes the follow-up action. Both steps
 * share moveDirection, and either may reverse it at the end of its range.
 * CheckPageSelectOrScrollItemInfo finds the target among the children and works out the scroll
 * step.
 */
#include "promotion/views/empty_touch_auto_action_deal.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "ui/scroll_rect_adjust.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(EmptyTouchAutoActionDeal, "PromotSystem.EmptyTouchAutoActionDeal", engine::Component,
                          ENGINE_METHOD(EmptyTouchAutoActionDeal, TriggerAutoAction),
                          ENGINE_METHOD(EmptyTouchAutoActionDeal, CheckPageSelectOrScrollItemInfo))

namespace {
std::string OneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

float AxisOf(engine::Vector2 v, engine::RectTransform::Axis axis) { return ScrollRectAdjust::GetVectorAxisValue(axis, v); }
}  // namespace

void EmptyTouchAutoActionDeal::VisitFields(engine::FieldVisitor& v) {
    v.Field("testInfo", testInfo);
    v.Field("ignoreTimeScale", ignoreTimeScale);
    v.Field("detectTouchDelay", detectTouchDelay);
    v.Field("actionIntervalAfterPointUp", actionIntervalAfterPointUp);
    v.Field("actionIntervalAfterPreAction", actionIntervalAfterPreAction);
    addtionActionAfterAutoAction.VisitFields(v, "addtionActionAfterAutoAction");
    v.Field("moveDirection", moveDirection);
    v.Field("moveLoopType", moveLoopType);
    v.Field("maxPageOffset", maxPageOffset);
    v.Field("pageSelect", pageSelect);
    v.Field("scrollRect", scrollRect);
    v.Field("elementOffset", elementOffset);
    v.Field("scrollContentTweenDuration", scrollContentTweenDuration);
    v.Field("alwayCaculatePositionRange", alwayCaculatePositionRange);
    v.Field("scrollAxis", scrollAxis);
    v.Field("contentPositionRange", contentPositionRange);
}

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
    return (engine::Input::GetMouseButton(0) ? 1 : 0) + (engine::Input::GetMouseButton(1) ? 1 : 0);
}

// ScrollStep gives the tween the same ignoreTimeScale setting, so the countdown and the movement
// follow one clock.
float EmptyTouchAutoActionDeal::deltaTime() const {
    return ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void EmptyTouchAutoActionDeal::Start() {
    detectTouchDelayLeft = detectTouchDelay;
    nextActionTimeLeft = IdleInterval();
}

void EmptyTouchAutoActionDeal::Update() {
    CheckTimeValues();
    FreshTestInfo();
}

void EmptyTouchAutoActionDeal::CheckTimeValues() {
    const float dt = deltaTime();
    if (detectTouchDelayLeft > 0) detectTouchDelayLeft -= dt;
    if (currentScreenTouchCount() > 0) {
        // Reloaded on every frame of a press, so the idle wait effectively starts at release.
        nextActionTimeLeft = IdleInterval();
        return;
    }
    nextActionTimeLeft -= dt;
    // A long frame causes one action, not several: with 0.1 left and a frame of 5 seconds the
    // countdown reaches -4.9, one step runs, and the overshoot is dropped by the reload.
    if (nextActionTimeLeft < 0) TriggerAutoAction();
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
    // Must come before ScrollStep, which limits its tween to this value; with the expired,
    // negative countdown the content would jump instead of glide.
    nextActionTimeLeft = actionIntervalAfterPreAction;
    PageStep();
    ScrollStep();
    addtionActionAfterAutoAction.Invoke(name() + " addtionActionAfterAutoAction");
}

void EmptyTouchAutoActionDeal::PageStep() {
    PromotScrollListPageSelect* pages = pageSelect.Get();
    if (!pages) return;
    const int d = moveDirection;
    // Index of the last page to visit: 5 pages with an offset of 1 give 3.
    const int last = pages->maxPage() - 1 - maxPageOffset;
    const int now = pages->nowPage();
    const bool atEnd = (d == 1 && now >= last) || (d == -1 && now == 0);
    if (!atEnd) {
        pages->PageStep(d);
    } else if (moveLoopType == LoopType::Restart) {
        // Restart wraps both ways: going forward from page 3 leads to 0, and going back from 0
        // leads to the last page.
        pages->SetAndClampNowPageIndex(now != 0 ? 0 : last);
    } else {
        moveDirection = -d;
        pages->PageStep(-d);
    }
}

void EmptyTouchAutoActionDeal::ScrollStep() {
    engine::ScrollRect* view = scrollRect.Get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    // A zero range counts as not yet measured. Once measured it is kept, unless
    // alwayCaculatePositionRange asks for a fresh one at each step.
    if (alwayCaculatePositionRange || contentPositionRange == engine::Vector2{}) {
        scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(view);
        ScrollRectAdjust::GetPositionRange(contentPositionRange, view->GetComponent<engine::RectTransform>(), content,
                                           scrollAxis);
    }
    // Finishing the previous tween first puts the content at its old target; starting from a
    // halfway position would shift all later steps.
    if (preTweener.IsActive()) preTweener.Complete();
    preTweener = engine::Tween();

    const float v = AxisOf(content->anchoredPosition(), scrollAxis);
    const float lo = contentPositionRange.x, hi = contentPositionRange.y;
    const int d = moveDirection;
    const auto step = static_cast<float>(elementOffset);
    float target;
    // With a range of 0 to 250, a step of 100 and direction 1, position 200 aims at 300 and is
    // clamped to 250. From 250, Yoyo reverses and aims at 150, while Restart goes to 0.
    if (!((d == -1 && v <= lo) || (d == 1 && v >= hi))) {
        target = v + static_cast<float>(d) * step;
    } else if (moveLoopType == LoopType::Yoyo) {
        moveDirection = -d;
        target = v - static_cast<float>(d) * step;
    } else {
        target = v <= lo ? hi : lo;
    }
    // std::clamp requires its lower bound not to exceed the upper one, so the two are ordered
    // here.
    target = std::clamp(target, std::min(lo, hi), std::max(lo, hi));

    // The tween can outlive the content, so its functions hold a handle and check it. The axis is
    // copied, so a later measurement can't redirect a running tween.
    engine::Handle<engine::RectTransform> moved(content);
    const Axis axis = scrollAxis;
    auto place = [moved, axis](float value) {
        if (!moved) return;
        engine::Vector2 position = moved->anchoredPosition();
        (axis == Axis::Vertical ? position.y : position.x) = value;
        moved->SetAnchoredPosition(position);
    };
    // A step never runs past the next one, and never backwards in time.
    const float seconds = std::min(scrollContentTweenDuration, nextActionTimeLeft);
    // With no time to animate, the content is placed directly and preTweener stays empty.
    if (seconds <= 0) {
        place(target);
        return;
    }
    preTweener = engine::Tweens::To([moved, axis] { return moved ? AxisOf(moved->anchoredPosition(), axis) : 0.0f; }, place,
                                    target, seconds)
                     .SetTarget(content)
                     .SetLink(this)
                     .SetUpdate(ignoreTimeScale);
}

// A page selector takes precedence; when one is found, the scroll fields are left as they were.
// Otherwise elementOffset becomes one element plus its gap along the scroll axis, for example 100
// + 10 = 110. Without a usable layout or a first child it keeps its earlier value.
void EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo() {
    pageSelect = engine::Handle<PromotScrollListPageSelect>(gameObject()->GetComponentInChildren<PromotScrollListPageSelect>(true));
    if (pageSelect) return;
    scrollRect = engine::Handle<engine::ScrollRect>(gameObject()->GetComponentInChildren<engine::ScrollRect>(true));
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(view);
    engine::RectTransform* content = view->content();
    if (!content) return;
    if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) {
        elementOffset = static_cast<int>(AxisOf(grid->cellSize() + grid->spacing(), scrollAxis));
        return;
    }
    auto* line = content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>();
    if (!line || content->childCount() == 0) return;
    engine::Transform* first = content->GetChild(0);
    float size = 0;
    // A LayoutElement on the first child is preferred over its current rectangle, and that child's
    // size stands for all the others.
    if (auto* preset = first->GetComponent<engine::LayoutElement>()) size = ScrollRectAdjust::GetElementSizeValue(scrollAxis, preset);
    else if (auto* rect = dynamic_cast<engine::RectTransform*>(first)) size = AxisOf(rect->rect().size(), scrollAxis);
    // The cast drops the fraction, so 10 + 100.5 becomes 110.
    elementOffset = static_cast<int>(line->spacing() + size);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
    if (!testInfo) return;
    testInfo->SetText(engine::Format("{0} -> TouchDelay {1} -> DelayLeft {2} -> AfterPointUp {3}\n-> actionInterval {4} -> nextTimeLeft {5}, Count1 {6}",
                                     gameObject()->name(), detectTouchDelay, OneDecimal(detectTouchDelayLeft),
                                     actionIntervalAfterPointUp, actionIntervalAfterPreAction,
                                     OneDecimal(nextActionTimeLeft), currentScreenTouchCount()));
}

}  // namespace PromotSystem
