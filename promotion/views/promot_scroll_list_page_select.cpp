#include "promotion/views/promot_scroll_list_page_select.h"

#include <cmath>

#include "promotion/net/promot_debug.h"

namespace PromotSystem {

ENGINE_REGISTER_COMPONENT(PromotScrollListPageSelect, "PromotSystem.PromotScrollListPageSelect", engine::Component,
                          ENGINE_METHOD(PromotScrollListPageSelect, Init),
                          ENGINE_METHOD(PromotScrollListPageSelect, FixToPagePosition),
                          ENGINE_METHOD(PromotScrollListPageSelect, CheckAndSetMaxPage),
                          ENGINE_METHOD(PromotScrollListPageSelect, TriggerPageChangeEvent))
ENGINE_SCENE_CALL(PromotSystem::PromotScrollListPageSelect, PageStep, int)
ENGINE_SCENE_CALL(PromotSystem::PromotScrollListPageSelect, SetAndClampNowPageIndex, int)
ENGINE_SCENE_CALL(PromotSystem::PromotScrollListPageSelect, SetMaxPage, int)

namespace {
std::string RealTime() { return engine::Format("{0}", engine::Time::realtimeSinceStartup()); }
}  // namespace

void PromotScrollListPageSelect::VisitFields(engine::FieldVisitor& v) {
    pageChangeEvent.VisitFields(v, "pageChangeEvent");
    v.Field("scrollList", scrollList);
    v.Field("_scrollRect", _scrollRect);
    v.Field("pageElementCount", pageElementCount);
    v.Field("_nowPage", _nowPage);
    v.Field("_maxPage", _maxPage);
    v.Field("pageOffset", pageOffset);
    v.Field("forceLinerMoveTime", forceLinerMoveTime);
    v.Field("smoothTime", smoothTime);
    v.Field("moveOffsetPageDirection", moveOffsetPageDirection);
    v.Field("moveOffsetValueDirection", moveOffsetValueDirection);
    v.Field("quickPageStepDuration", quickPageStepDuration);
    v.Field("quickPageStepMinOffset", quickPageStepMinOffset);
}

engine::ScrollRect* PromotScrollListPageSelect::scrollRect() {
    if (scrollList && scrollList->scrollRect && scrollList->scrollRect.Get() != _scrollRect.Get())
        _scrollRect = scrollList->scrollRect;
    return _scrollRect.Get();
}

void PromotScrollListPageSelect::SetNowPage(int page) {
    _nowPage = page;
    TriggerPageChangeEvent();
}

void PromotScrollListPageSelect::SetMaxPageValue(int pages) {
    if (pages == _maxPage) return;
    _maxPage = pages < 2 ? 1 : pages;
    SetAndClampNowPageIndex(_nowPage);
}

float PromotScrollListPageSelect::nowValue() {
    Init();
    _nowValue = CurrentPosition() - initOffset;
    return _nowValue;
}

void PromotScrollListPageSelect::SetNowValue(float value) {
    Init();
    _nowValue = value;
    PutContentAt(initOffset + value);
}

void PromotScrollListPageSelect::Init() {
    if (inited) return;
    if (engine::ScrollRect* view = scrollRect()) {
        if (view->inertia()) {
            view->SetInertia(false);
            PromotDebug::LogError(view->gameObject()->name() + ": a paged scroll view must have inertia off; switched off");
        }
        if (view->movementType() == engine::ScrollRect::MovementType::Elastic) {
            view->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
            PromotDebug::LogError(view->gameObject()->name() +
                                  ": a paged scroll view must not move elastically; set to unrestricted");
        }
    }
    initOffset = CurrentPosition();
    _nowValue = 0;
    inited = true;
    TriggerPageChangeEvent();
    CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int pageIndex, bool withoutTween) {
    SetNowPage(engine::Mathf::Clamp(pageIndex, 0, _maxPage - 1));
    if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::FixToPagePosition() {
    Init();
    _nowValue = NowPageValue();
    PutContentAt(initOffset + _nowValue);
}

int PromotScrollListPageSelect::PerPage() {
    if (pageElementCount >= 1) return pageElementCount;
    if (!loggedPerPage_)
        PromotDebug::LogError(engine::Format("{0}: {1} games a page cannot be; counting one a page", name(), pageElementCount));
    loggedPerPage_ = true;
    return 1;
}

bool PromotScrollListPageSelect::HasPageOffset() {
    if (pageOffset != 0) return true;
    if (!loggedPageOffset_)
        PromotDebug::LogError(name() + ": the page distance is 0, so a drag or flick turns no page");
    loggedPageOffset_ = true;
    return false;
}

void PromotScrollListPageSelect::SetMaxPage(int totalCount) { SetMaxPageValue((totalCount - 1) / PerPage() + 1); }

void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
    pageElementCount = countPerPage;
    const int perPage = PerPage();
    pageElementCount = perPage;
    const int pages = (totalCount - 1) / perPage + 1;
    if (pages != _maxPage) {
        _maxPage = pages < 1 ? 1 : pages;
        SetAndClampNowPageIndex(_nowPage);
    }
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
    if (scrollList) SetMaxPage(static_cast<int>(scrollList->infos.size()));
    else if (!scrollRect()) SetMaxPage(0);
}

int PromotScrollListPageSelect::GetPageOffset(float value) {
    if (!HasPageOffset()) return 0;
    return engine::Mathf::RoundToInt(value / pageOffset);
}

int PromotScrollListPageSelect::GetElementPageIndex(int elementIndex) { return elementIndex / PerPage(); }

float PromotScrollListPageSelect::GetMoveOffset() { return CurrentPosition() - oldPagePosition; }

float PromotScrollListPageSelect::GetValue(float x, float y, const engine::ScrollRect* scrollRect) {
    if (!scrollRect) return 0;
    const bool horizontal = scrollRect->horizontal(), vertical = scrollRect->vertical();
    if (horizontal == vertical)
        PromotDebug::LogError(scrollRect->gameObject()->name() + " -> a paged view must scroll one way " + RealTime());
    if (horizontal) return x;
    return vertical ? y : 0;
}

void PromotScrollListPageSelect::SetValue(engine::Vector3& vector, const engine::ScrollRect* scrollRect, float value) {
    if (!scrollRect) return;
    const bool horizontal = scrollRect->horizontal(), vertical = scrollRect->vertical();
    if (horizontal == vertical)
        PromotDebug::LogError(scrollRect->gameObject()->name() + " -> a paged view must scroll one way " + RealTime());
    if (horizontal) vector.x = value;
    else if (vertical) vector.y = value;
    vector.z = 0;
}

float PromotScrollListPageSelect::CurrentPosition() {
    engine::ScrollRect* view = scrollRect();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return 0;
    const engine::Vector2 position = content->anchoredPosition();
    return GetValue(position.x, position.y, view);
}

void PromotScrollListPageSelect::PutContentAt(float position) {
    engine::ScrollRect* view = scrollRect();
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content) return;
    engine::Vector3 placed = content->anchoredPosition3D();
    SetValue(placed, view, position);
    content->SetAnchoredPosition3D(placed);
}

void PromotScrollListPageSelect::OnDrag(engine::PointerEventData& e) {
    if (dragging || !e.dragging) return;
    Init();
    oldValue = nowValue();
    nowPointDownTime = 0;
    oldPage = _nowPage;
    oldPagePosition = CurrentPosition();
    dragging = true;
}

void PromotScrollListPageSelect::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    moveOffset = GetMoveOffset();
    if (_nowPage == oldPage && nowPointDownTime < quickPageStepDuration && std::fabs(moveOffset) >= quickPageStepMinOffset &&
        HasPageOffset())
        PageStep(moveOffset * pageOffset * static_cast<float>(moveOffsetPageDirection) > 0 ? 1 : -1);
    moveOffset = 0;
    oldValue = NowPageValue();
}

void PromotScrollListPageSelect::Update() {
    CheckAndSetMaxPage();
    const float dt = engine::Time::unscaledDeltaTime();
    float value;
    if (dragging) {
        nowPointDownTime += dt;
        moveOffset = GetMoveOffset();
        SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
        value = oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection);
    } else {
        Init();
        tempTargetValue = NowPageValue();
        const float current = CurrentPosition() - initOffset;
        if (current == tempTargetValue) {
            _inSnapingPosition = false;
            return;
        }
        if (forceLinerMoveTime > 0) {
            value = engine::Mathf::MoveTowards(current, tempTargetValue, std::fabs(pageOffset) / forceLinerMoveTime * dt);
        } else if (std::fabs(current - tempTargetValue) > 0.1f) {
            value = engine::Mathf::SmoothDamp(current, GetNearstTargetValue(current, tempTargetValue), velocity, smoothTime, dt);
        } else {
            value = tempTargetValue;
        }
    }
    _nowValue = value;
    PutContentAt(initOffset + value);
    _inSnapingPosition = true;
}

}  // namespace PromotSystem
